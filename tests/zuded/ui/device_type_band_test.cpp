// Every way a device record gets its type puts the type's fixed instantaneous band into it: a
// New, the application wizard's presets, the zuded window's type box (through the device data
// dialog), Save and Open, an imported parameter set, a lookup by serial number (the protection
// choice wizard's result and the default device in series take their type so) and the type list
// of the zuded list. A C breaker of IEC 60898-1 trips between 5 and 10 In; the New's general
// 10 In ± 20 % (8 to 12 In) left on a C type is the fault.
#include "dialogs/application_setup.h"
#include "dialogs/ui/Wizard_toepassing_al_form.h"
#include "dialogs/ui/device_type_list.h"
#include "files/parameter_set_file.h"
#include "files/project_open.h"
#include "files/project_writer.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/places.h"
#include "model/project_globals.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "platform/scripted_interaction.h"
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/radio_group.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "services/ui/vqmlistbox_form.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"

#include <QComboBox>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

using platform::Form;
using platform::ResultFirst;
using platform::ResultSecond;

constexpr int c_breaker = 201;      // C MCB
constexpr int c_breaker_rcd = 209;  // C MCB with RCD, the application wizard's preset

int row_of_serial(int serial)
{
    for (int row = 1; row <= model::veiligheidtypen_aantal; ++row)
        if (model::veiligheidtypen()[row].serienr == serial)
            return row;
    return 0;
}

// The New's general magnetic release, which no C breaker has.
void general_release(model::lijst5 &device)
{
    device.magnetische_instelling = 10;
    device.automaat_tolerantie_magnetisch = 20;
}

// The instantaneous band of the record, in multiples of In, is the C curve's 5 to 10 In (the
// type list rounds it outward by 0.5 %).
void expect_c_band(const model::lijst5 &device, int serial, const char *path)
{
    EXPECT_EQ(model::veiligheidtypen()[device.veiligheidtype_volgnr].serienr, serial) << path;
    const double tolerance = device.automaat_tolerantie_magnetisch / 100.0;
    EXPECT_NEAR(device.magnetische_instelling * (1 - tolerance), 5, 0.06) << path;
    EXPECT_NEAR(device.magnetische_instelling * (1 + tolerance), 10, 0.06) << path;
}

class DeviceTypeBand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        ASSERT_TRUE(folder.isValid());
        services::versie_string = QStringLiteral("7.6.1-64");  // a file of this build needs no corrections
        services::taal = 1;
        test::set_heating_feeder();
        model::reset_notice_flags();
        model::project_globals().laatste_wizard_bedrading_gekozen = 0;
        window().zet_alles_u1();
    }
    void TearDown() override
    {
        dialogs::release_Wizard_toepassing_al_form();
        release_velmou1_form();
        model::project_globals().laatste_wizard_bedrading_gekozen = 0;
    }
    static Tvelmou1_form &window() { return velmou1_form(); }
    static model::lijst5 &device() { return model::data_model().schakeling_afgaand; }
    QTemporaryDir folder;
};

TEST_F(DeviceTypeBand, EveryPathThatSetsATypeTakesItsBand)
{
    // New: every record of a type that fixes its band holds that band.
    int fixed = 0;
    for (const model::PlaceInfo &info : model::all_places())
        model::for_each_place_row(model::data_model(), info.place, [&fixed](const model::PlaceRecords &records) {
            for (const model::lijst5 *s : {records.schakeling, records.schakeling_r2}) {
                if (!s || !model::VeiligheidtypeTable::contains(s->veiligheidtype_volgnr))
                    continue;
                const model::veiligheidtype &type = model::veiligheidtypen()[s->veiligheidtype_volgnr];
                if (type.soort != 4 || type.magnetisch < 2 || type.magnetisch >= 98)
                    continue;
                ++fixed;
                EXPECT_EQ(s->magnetische_instelling, type.magnetisch) << "serial " << type.serienr;
                EXPECT_EQ(s->automaat_tolerantie_magnetisch, type.magnetisch_tolerantie) << "serial " << type.serienr;
            }
        });
    EXPECT_GT(fixed, 0) << "the New has breakers of a fixed curve";

    // The application wizard's charging pole presets a C breaker with RCD.
    general_release(device());
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Wizard_toepassing_al_form"), [](Form &form) {
            form.require<platform::RadioGroup>(QStringLiteral("RG_bedradingkeuze"))->set_item_index(9);
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
        });
        test::ScriptedScope user;
        user->answer_message(ResultSecond, QStringLiteral("wizard for the zuded type"));
        user->answer_message(ResultSecond, QStringLiteral("wizard for the protection device type"));
        user->answer_message(ResultSecond, QStringLiteral("type C circuit breaker with ground fault detection"));
        user->answer_message(ResultFirst, QStringLiteral("The zuded length will be set"));
        user->answer_message(ResultFirst, QStringLiteral("Please check these"));
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_wizard_toepassing")));
        EXPECT_EQ(driver.pending(), 0);
    }
    expect_c_band(device(), c_breaker_rcd, "application wizard");

    // The zuded window's type box, confirmed in the device data dialog.
    general_release(device());
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_veiligheidgegevens_al_form"), [](Form &form) { platform::click(form, QStringLiteral("B_close")); });
        auto *box = window().require<QComboBox>(QStringLiteral("CbB_type_veiligheid"));
        const int row = row_of_serial(c_breaker);
        box->setCurrentIndex(row);
        Q_EMIT box->activated(row);
        EXPECT_EQ(driver.pending(), 0);
    }
    expect_c_band(device(), c_breaker, "type choice");

    // Save and Open: a file written with the general release.
    general_release(device());
    {
        platform::ScriptedInteraction lenient;
        platform::UserInteraction *previous = platform::install_interaction(&lenient);
        EXPECT_TRUE(files::save(folder.filePath(QStringLiteral("band")), QStringLiteral(".zlk"), false));
        release_velmou1_form();
        EXPECT_TRUE(test::make_shipped_new_project());
        EXPECT_TRUE(files::do_load(folder.path(), QStringLiteral("band"), 0));
        platform::install_interaction(previous);
    }
    expect_c_band(device(), c_breaker, "Open");

    // An imported parameter set written with the general release.
    {
        model::DataModel &m = model::data_model();
        model::lijst5 written = device();
        general_release(written);
        const files::ParameterSet out{m.basis_geg_afgaand, m.zlk_afgaand, m.zlk_afgaand_r2, written, m.schakeling_afgaand_r2};
        const QString path = folder.filePath(QStringLiteral("band.pmt"));
        ASSERT_TRUE(files::write_parameter_set_file(path, 1, 0, false, QStringLiteral("C breaker"), out));
        model::lijst1 base = m.basis_geg_afgaand;
        model::lijst2 route1 = m.zlk_afgaand, route2 = m.zlk_afgaand_r2;
        model::lijst5 read, series = m.schakeling_afgaand_r2;
        QString description;
        test::ScriptedScope user;
        ASSERT_TRUE(files::read_parameter_set_file(path, 1, 0, false, description, {base, route1, route2, read, series}));
        expect_c_band(read, c_breaker, "parameter set");
    }

    // A lookup by serial number: the protection choice wizard's result, the device in series.
    {
        model::lijst5 looked_up;
        general_release(looked_up);
        looked_up.veiligheidtype_serienr = c_breaker;
        model::veiligheidtype_serienr_naar_volgnr(1, 0, QString(), looked_up, true);
        expect_c_band(looked_up, c_breaker, "lookup by serial");
    }

    // The zuded list's type list stores the row chosen and what its type fixes.
    {
        model::DataModel &m = model::data_model();
        model::lijst5 row_device = m.schakeling_afgaand;
        general_release(row_device);
        model::niet_meer_tonen(model::NoticeFlag::getoond_aanwijzingvooralsnietbekendmettypezekering);
        model::niet_meer_tonen(model::NoticeFlag::getoond_aanwijzingvooralsnietbekendmettypeautomaat);
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("vqmlistbox_form"), [](Form &form) {
            static_cast<services::Tvqmlistbox_form &>(form).list()->setCurrentRow(row_of_serial(c_breaker_rcd));
            platform::click(form, QStringLiteral("B_close"));
        });
        EXPECT_TRUE(dialogs::vullen_vqmlistbox_met_veiligheidtypen_en_open_vqmlistbox(
            {52, 0, QString()}, {m.basis_geg_afgaand, m.zlk_afgaand, row_device}, 0, 0, false, false, false, false));
        EXPECT_EQ(driver.pending(), 0);
        expect_c_band(row_device, c_breaker_rcd, "zuded list");
    }
}

} // namespace
} // namespace velmo::zuded
