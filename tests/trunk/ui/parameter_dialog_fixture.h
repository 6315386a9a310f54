#pragma once
// The trunk and branch parameter dialog opened from the AC trunk window over a New with five
// equal branches: the user's steps in the dialog, typing, choosing and the sizes the window shows
// after its Calculate.
#include "trunk/trunk_fixture.h"

#include "engineering/electrical_formulas.h"
#include "engineering/transformer_coupling.h"
#include "model/project_globals.h"
#include "model/field_descriptor.h"
#include "model/record_fields.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/ui/modal_driver.h"
#include "services/help_reference.h"
#include "texts/screen_text_table.h"
#include "texts/ui/window_texts.h"
#include "transformer/station_results.h"
#include "trunk/connection_way.h"
#include "trunk/trunk_result.h"
#include "trunk/ui/velmou41_form.h"
#include "trunk/ui/velmou41_half.h"
#include "trunk/ui/velmou4_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>

namespace velmo::trunk::fixtures {
namespace {

using platform::Form;

class ParameterDialog : public TrunkProject {
protected:
    void SetUp() override
    {
        TrunkProject::SetUp();
        // Five lamp posts of 2 kW, 20 m apart, each on a branch of 10 m: one load per branch to
        // neutral on a three-phase trunk of 230/400 V.
        branches(5, 2, 20, 10);
        model::DataModel &m = model::data_model();
        m.trunk[0].fase_nul_spanning = 230;
        set_phases_and_voltages_trunk_branch_na_wizard(ac_aansluit_records(m, 0), Aansluitwijze::fasenul_1);
    }
    void TearDown() override
    {
        release_velmou41_form();
        release_velmou4_form();
        TrunkProject::TearDown();
    }
    static model::DataModel &m() { return model::data_model(); }

    // Edit zuded data in the trunk window the program opens; `step` is what the user does in the
    // dialog (ending with Close or Cancel).
    static void open_dialog(const std::function<void(Form &)> &step)
    {
        start_stamvelmo();
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou41_form"), step);
        ASSERT_TRUE(platform::click(velmou4_form(), QStringLiteral("B_editCabledata")));
        EXPECT_EQ(driver.pending(), 0);
    }
    // Types `text` over what a box or edit showed, key by key, and leaves it.
    static void type(Form &form, const char *name, const QString &text)
    {
        QWidget *target = form.require<QWidget>(QString::fromLatin1(name));
        ASSERT_FALSE(target->isHidden()) << name;
        QLineEdit *edit = qobject_cast<QLineEdit *>(target);
        if (auto *box = qobject_cast<QComboBox *>(target))
            edit = box->lineEdit();
        ASSERT_NE(edit, nullptr) << name;
        target->setFocus();
        edit->selectAll();
        for (const QChar c : text)
            platform::press_key(edit, c.unicode(), Qt::NoModifier, QString(c));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &out);
    }
    static void choose(Form &form, const char *name, int item)
    {
        auto *box = form.require<QComboBox>(QString::fromLatin1(name));
        ASSERT_FALSE(box->isHidden()) << name;
        box->setCurrentIndex(item);
        Q_EMIT box->activated(item);
    }
    static QString text(Form &form, const char *name) { return form.require<QLineEdit>(QString::fromLatin1(name))->text(); }
    // What the trunk window shows of the sizes after its Calculate.
    static QStringList calculate_in_window()
    {
        platform::UserInteraction *shown = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(velmou4_form(), QStringLiteral("B_Calculate")));
        platform::install_interaction(shown);
        QStringList sizes;
        for (int n = 1; n <= 5; ++n)
            sizes << velmou4_form().require<QLineEdit>(QStringLiteral("E_doorsnede_main_%1").arg(n))->text()
                  << velmou4_form().require<QLineEdit>(QStringLiteral("E_doorsnede_sub_%1").arg(n))->text();
        return sizes;
    }
};

} // namespace
} // namespace velmo::trunk::fixtures
