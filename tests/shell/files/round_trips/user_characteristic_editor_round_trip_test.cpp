// A user protection characteristic entered in its editor from the calculation settings window
// is used by Calculate, travels with the project file through Save, New and Open, and gives
// the same results afterwards.
#include "dialogs/ui/Edit_userveiligheid_al_form.h"
#include "files/project_open.h"
#include "files/project_writer.h"
#include "model/data_model.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "shell/ui/Instellingen_berekening_al_form.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/velmou1_state.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo {
namespace {

using platform::Form;

struct FeederResults {
    QString size, device, drop;
};

FeederResults calculate_feeder()
{
    zuded::Tvelmou1_form &window = zuded::velmou1_form();
    window.zet_alles_u1();
    {
        test::ScriptedScope user;
        test::answer_calculation_notices(*user);
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
    }
    EXPECT_TRUE(zuded::u1_is_berekend);
    const auto text = [&](const char *name) { return window.require<QLineEdit>(QString::fromLatin1(name))->text(); };
    return {text("E_doorsnede"), text("E_zekeringsterkte"), text("E_resultaat_du_velmo")};
}

class UserCharacteristicRoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        ASSERT_TRUE(folder.isValid());
        services::versie_string = QStringLiteral("7.6.1-64");
        services::taal = 1;
    }
    void TearDown() override
    {
        zuded::release_velmou1_form();
        dialogs::release_Edit_userveiligheid_al_form();
    }
    QTemporaryDir folder;
};

TEST_F(UserCharacteristicRoundTrip, EnteredInTheEditorCalculatedSavedAndOpened)
{
    constexpr int number = 2;
    const char *const times[] = {"0.01", "0.1", "1", "5", "10", "60", "300", "1000", "3600", "100000"};
    const char *const lower[] = {"12", "8", "5.5", "4", "3.5", "2.6", "2.0", "1.7", "1.5", "1.35"};
    const char *const upper[] = {"18", "12", "8", "6", "5", "3.8", "3.0", "2.4", "2.1", "1.9"};
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Instellingen_berekening_al_form"), [](Form &settings) {
            EXPECT_TRUE(platform::click(settings, QStringLiteral("B_usersafeties")));
            EXPECT_TRUE(platform::click(settings, QStringLiteral("B_close")));
        });
        driver.expect(QStringLiteral("Edit_userveiligheid_al_form"), [&](Form &editor) {
            editor.require<QSpinBox>(QStringLiteral("SE_nummerkeuze"))->setValue(number);
            editor.require<QLineEdit>(QStringLiteral("E_naam"))->setText(QStringLiteral("Own fuse"));
            editor.require<QCheckBox>(QStringLiteral("CB_iszekering"))->setChecked(true);
            // The points as typed: the editor takes what the user enters.
            const auto enter = [&editor](const QString &name, const char *text) {
                auto *edit = editor.require<QLineEdit>(name);
                edit->setText(QString::fromLatin1(text));
                Q_EMIT edit->textEdited(edit->text());
            };
            for (int point = 1; point <= 10; ++point) {
                enter(QStringLiteral("E_tijdl%1").arg(point), times[point - 1]);
                enter(QStringLiteral("E_tijdr%1").arg(point), times[point - 1]);
                enter(QStringLiteral("E_currentl%1").arg(point), lower[point - 1]);
                enter(QStringLiteral("E_currentr%1").arg(point), upper[point - 1]);
            }
            EXPECT_TRUE(platform::click(editor, QStringLiteral("B_close")));
        });
        shell::do_mnu_instellingen_berekening();
        EXPECT_EQ(driver.pending(), 0);
    }
    ASSERT_EQ(QString(model::veiligheidtypen()[number].omschr[1]), QStringLiteral("Own fuse"));
    ASSERT_DOUBLE_EQ(model::veiligheidtypen_user().user_punt_stroom[number][2][10], 1.9);

    test::set_heating_feeder();
    model::DataModel &m = model::data_model();
    m.schakeling_afgaand.veiligheidtype_volgnr = number;
    m.schakeling_afgaand.veiligheidtype_serienr = model::veiligheidtypen()[number].serienr;
    const FeederResults before = calculate_feeder();
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(folder.filePath(QStringLiteral("own")), QStringLiteral(".zlk"), false));
    }

    zuded::release_velmou1_form();
    ASSERT_TRUE(test::make_shipped_new_project());
    ASSERT_NE(QString(model::veiligheidtypen()[number].omschr[1]), QStringLiteral("Own fuse"));
    {
        test::ScriptedScope user;
        ASSERT_TRUE(files::do_load(folder.path(), QStringLiteral("own"), 0));
    }
    EXPECT_EQ(QString(model::veiligheidtypen()[number].omschr[1]), QStringLiteral("Own fuse"));
    EXPECT_EQ(model::data_model().schakeling_afgaand.veiligheidtype_volgnr, number);
    const FeederResults after = calculate_feeder();
    EXPECT_EQ(after.size, before.size);
    EXPECT_EQ(after.device, before.device);
    EXPECT_EQ(after.drop, before.drop);
}

} // namespace
} // namespace velmo
