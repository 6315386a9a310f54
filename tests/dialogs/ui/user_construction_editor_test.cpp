// The user zuded construction editor driven as a user drives it: opened with or without the
// number choice, paging writes the construction left, Cancel asks first, and a construction
// goes to a .ucf file and comes back, while a malformed file changes nothing.
#include "dialogs/ui/Edit_uservelmoopbouw_al_form.h"

#include "dialogs/user_construction_file.h"
#include "model/data_model.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

using platform::Form;
const QString construction_editor = QStringLiteral("Edit_uservelmoopbouw_al_form");

class UserConstructionEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { release_Edit_uservelmoopbouw_al_form(); }

    static bool open(int number, bool choice)
    {
        return voorbereiden_en_open_uservelmoopbouw_form(1, model::data_model().zlk_afgaand, number, choice);
    }
    static QLineEdit *edit(Form &form, const char *name) { return form.require<QLineEdit>(QString::fromLatin1(name)); }
    static QPlainTextEdit *memo(Form &form, const char *name) { return form.require<QPlainTextEdit>(QString::fromLatin1(name)); }
    QString file(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
};

// From the calculation settings the user pages through the eight; the construction left is
// written into its row, the close button reads "&Close" and there is no Cancel. From the zuded
// data dialog there is no number choice, but OK and Cancel.
TEST_F(UserConstructionEditor, NumberChoiceAndItsButtons)
{
    platform::ModalDriver driver;
    driver.expect(construction_editor, [](Form &form) {
        EXPECT_FALSE(form.require<QWidget>(QStringLiteral("P_keuze_usernr"))->isHidden());
        EXPECT_TRUE(form.require<QWidget>(QStringLiteral("B_cancel"))->isHidden());
        EXPECT_EQ(platform::caption(form.require<QPushButton>(QStringLiteral("B_close"))), QStringLiteral("&Close"));
        edit(form, "E_omschr")->setText(QStringLiteral("First own"));
        form.require<QSpinBox>(QStringLiteral("SE_nummerkeuze"))->setValue(2);
        EXPECT_EQ(edit(form, "E_omschr")->text(), model::velmotypen()[2].omschr[1].text());
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_TRUE(open(1, true));
    EXPECT_EQ(model::velmotypen()[1].omschr[1].text(), QStringLiteral("First own"));

    driver.expect(construction_editor, [](Form &form) {
        EXPECT_TRUE(form.require<QWidget>(QStringLiteral("P_keuze_usernr"))->isHidden());
        EXPECT_FALSE(form.require<QWidget>(QStringLiteral("B_cancel"))->isHidden());
        EXPECT_EQ(platform::caption(form.require<QPushButton>(QStringLiteral("B_close"))), QStringLiteral("&OK"));
        edit(form, "E_omschr")->setText(QStringLiteral("Dropped"));
        platform::click(form, QStringLiteral("B_cancel"));  // "No": stays open
        platform::click(form, QStringLiteral("B_cancel"));  // "Yes": closes
    });
    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("changes values will lost"));
    user->answer_message(platform::ResultFirst, QStringLiteral("changes values will lost"));
    EXPECT_FALSE(open(3, false));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_NE(model::velmotypen()[3].omschr[1].text(), QStringLiteral("Dropped"));
}

// The resistivities and the loss factor, typed as a user types them: a number closes the editor
// on OK; a text that is no number is refused with its message, the field shows its value again
// and the editor stays open, instead of the text reaching the row as 0. A refused text also keeps
// the number choice on its construction.
TEST_F(UserConstructionEditor, TypedResistivityAndLossFactorTakeNumbersOnly)
{
    const auto type_into = [](QLineEdit *target, const QString &text) {
        target->setFocus();
        target->selectAll();
        platform::press_key(target, Qt::Key_Backspace);
        for (const QChar c : text)
            platform::press_key(target, c.unicode(), Qt::NoModifier, QString(c));
    };
    const auto line_of = [](Form &form, const char *name) {
        QWidget *target = form.require<QWidget>(QString::fromLatin1(name));
        auto *box = qobject_cast<QComboBox *>(target);
        return box ? box->lineEdit() : qobject_cast<QLineEdit *>(target);
    };
    const struct {
        const char *typed;
        bool refused;
    } cases[] = {{"0,0178", false}, {"4e-3", false}, {"12abc", true}, {"abc", true}, {"", true}};
    for (const char *input : {"CbB_soortelijke_weerstand_fase", "CbB_soortelijke_weerstand_versus_temp_afscherming", "E_tan_d"})
        for (const auto &c : cases) {
            SCOPED_TRACE(::testing::Message() << input << " \"" << c.typed << '"');
            test::ScriptedScope user;
            if (c.refused)
                user->answer_message(1, QStringLiteral("\"%1\"").arg(QString::fromLatin1(c.typed)));
            platform::ModalDriver driver;
            driver.expect(construction_editor, [&](Form &form) {
                QLineEdit *line = line_of(form, input);
                const QString shown_before = line->text();
                type_into(line, QString::fromLatin1(c.typed));
                platform::click(form, QStringLiteral("B_close"));
                user.verify_done();
                if (c.refused) {
                    EXPECT_EQ(form.modal_result(), platform::modal_none) << "a refused entry keeps the editor open";
                    EXPECT_EQ(line->text(), shown_before);
                    platform::click(form, QStringLiteral("B_close"));
                }
            });
            EXPECT_TRUE(open(2, false));
            EXPECT_EQ(driver.pending(), 0);
        }

    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("\"lossy\""));
    platform::ModalDriver driver;
    driver.expect(construction_editor, [&](Form &form) {
        const QString shown_before = edit(form, "E_tan_d")->text();
        type_into(edit(form, "E_tan_d"), QStringLiteral("lossy"));
        auto *number = form.require<QSpinBox>(QStringLiteral("SE_nummerkeuze"));
        number->setValue(5);
        user.verify_done();
        EXPECT_EQ(number->value(), 4);
        EXPECT_EQ(edit(form, "E_tan_d")->text(), shown_before);
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_TRUE(open(4, true));
}

// A size list line that is no number ("1x") is refused on OK and on a change of
// number, naming its list and line, instead of an earth of 0 mm² for that size; an empty line
// and the lists the construction does not show pass.
TEST_F(UserConstructionEditor, SizeListLineThatIsNoNumberIsRefused)
{
    model::velmotype &row = model::velmotypen()[2];
    row.aarde_aanwezig = 1;
    row.nul_aanwezig = 0;
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("earth, line 2 is not a number."));
    user->answer_message(1, QStringLiteral("\"1x\""));
    platform::ModalDriver driver;
    driver.expect(construction_editor, [&user](Form &form) {
        memo(form, "M_mm2_aarde")->setPlainText(QStringLiteral("6\n1x\n\n16"));
        memo(form, "M_mm2_nul")->setPlainText(QStringLiteral("not shown"));
        platform::click(form, QStringLiteral("B_close"));
        EXPECT_EQ(form.modal_result(), platform::modal_none) << "a refused list keeps the editor open";
        auto *number = form.require<QSpinBox>(QStringLiteral("SE_nummerkeuze"));
        number->setValue(3);
        user.verify_done();
        EXPECT_EQ(number->value(), 2);
        memo(form, "M_mm2_aarde")->setPlainText(QStringLiteral("6\n10\n\n16"));
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_TRUE(open(2, true));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_DOUBLE_EQ(row.aarde_doorsnede[2], 10);
    EXPECT_DOUBLE_EQ(row.aarde_doorsnede[4], 16);
}

// Exported (a construction called "noname" takes the file's name), changed and imported again,
// the editor shows what it exported, every digit of a diameter included; a file cut short is refused with its line and changes nothing; an older
// version is read after its question.
TEST_F(UserConstructionEditor, ExportAndImportThroughTheWindow)
{
    test::ScriptedScope user;
    user->answer_file(file("own.ucf"), QStringLiteral("Export user zuded construction"));
    user->answer_file(file("own.ucf"), QStringLiteral("Import user zuded construction"));
    user->answer_file(file("short.ucf"), QStringLiteral("Import user zuded construction"));
    user->answer_message(1, QStringLiteral("Line 16 of the file"));
    user->answer_file(file("old.ucf"), QStringLiteral("Import user zuded construction"));
    user->answer_message(1, QStringLiteral("Wrong version (720"));
    user->answer_message(1, QStringLiteral("Program tries to convert"));
    platform::ModalDriver driver;
    driver.expect(construction_editor, [this](Form &form) {
        auto &window = static_cast<TEdit_uservelmoopbouw_al_form &>(form);
        edit(form, "E_omschr")->setText(QStringLiteral("NoName"));  // named after the file on export
        // The earth's default menu fills its memo with the thinnest copper earth.
        form.require<QComboBox>(QStringLiteral("CbB_aarde_materiaal"))->setEditText(QStringLiteral("Cu"));
        form.findChild<QAction *>(QStringLiteral("PMNU_default_aarde_small"))->trigger();
        EXPECT_EQ(memo(form, "M_mm2_aarde")->toPlainText().split(QLatin1Char('\n')),
                  default_sizes(DefaultSizes::earth_small, 0, QStringLiteral("Cu"), QStringLiteral("Cu")));
        QStringList diameters = memo(form, "M_buitendiameter")->toPlainText().split(QLatin1Char('\n'));
        diameters[5] = QStringLiteral("23.74");
        memo(form, "M_buitendiameter")->setPlainText(diameters.join(QLatin1Char('\n')));
        UserConstructionForm exported = window.shown();
        platform::click(form, QStringLiteral("B_export"));
        ASSERT_TRUE(QFile::exists(file("own.ucf")));
        EXPECT_EQ(edit(form, "E_omschr")->text(), QStringLiteral("own"));

        edit(form, "E_omschr")->setText(QStringLiteral("Changed"));
        memo(form, "M_buitendiameter")->setPlainText(QStringLiteral("1"));
        platform::click(form, QStringLiteral("B_import"));
        EXPECT_EQ(edit(form, "E_omschr")->text(), QStringLiteral("own"));
        EXPECT_EQ(memo(form, "M_buitendiameter")->toPlainText().split(QLatin1Char('\n'))[5], QStringLiteral("23.74"));
        EXPECT_EQ(window.shown().mm2, exported.mm2);

        QFile whole(file("own.ucf"));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(whole.readAll()).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.value(0), QStringLiteral("741"));
        const auto write = [](const QString &name, const QStringList &content) {
            QFile out(name);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(content.join(QStringLiteral("\r\n")).toLatin1());
        };
        write(file("short.ucf"), lines.mid(0, 15));
        QStringList old = lines.mid(0, 21) + lines.mid(30, 3);
        old[0] = QStringLiteral("720");
        old[1] = QStringLiteral("From 720");
        write(file("old.ucf"), old);

        const UserConstructionForm before = window.shown();
        platform::click(form, QStringLiteral("B_import"));
        EXPECT_EQ(window.shown(), before);
        for (const char *name : {"B_close", "B_export", "B_import"})
            EXPECT_TRUE(form.require<QWidget>(QString::fromLatin1(name))->isEnabled()) << name;
        platform::click(form, QStringLiteral("B_import"));
        EXPECT_EQ(edit(form, "E_omschr")->text(), QStringLiteral("From 720"));
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_TRUE(open(4, true));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(model::velmotypen()[4].omschr[1].text(), QStringLiteral("From 720"));
    EXPECT_DOUBLE_EQ(model::velmotypen()[4].buitendiameter[6], 23.74);
}

} // namespace
} // namespace velmo::dialogs
