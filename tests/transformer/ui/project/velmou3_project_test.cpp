// A station saved with its project comes back whole: New clears the parts of the transformer
// window, Open restores them, and Calculate on the reopened station shows what it showed
// before saving.
#include "transformer/station_fixture.h"

#include "files/project_open.h"
#include "files/project_writer.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "platform/ui/modal_driver.h"
#include "platform/user_interaction.h"
#include "services/startup_state.h"
#include "transformer/ui/velmou3_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace velmo::transformer::fixtures {
namespace {

class TransformerProject : public StationProject {
protected:
    void TearDown() override
    {
        release_velmou3_form();
        StationProject::TearDown();
    }
    // What the window shows of the busbar and the transformer after Calculate.
    QStringList calculated()
    {
        start_trafo(true, false);
        Tvelmou3_form &window = velmou3_form();
        // The medium-voltage zuded's advice notices are not what is compared here.
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
        platform::install_interaction(scripted);
        QStringList shown;
        for (const char *label : {"L_trafomodule_LS_busbar_Ik", "L_trafomodule_LS_busbar_RX", "L_trafomodule_LS_busbar_I",
                                  "L_kva_trafo", "L_trafomodule_LS_busbar_Ikpiek"})
            shown << window.require<QLabel>(QString::fromLatin1(label))->text();
        for (const char *edit : {"E_Ik", "E_Ip", "E_Imax_trafo_sec"})
            shown << window.require<QLineEdit>(QString::fromLatin1(edit))->text();
        window.hide();
        return shown;
    }
    struct Parts {
        int ms, trafo, generator, gensub;
        bool operator==(const Parts &) const = default;
    };
    static Parts parts()
    {
        const model::ProjectGlobals &g = model::project_globals();
        return {g.trafoform_MS_is_actief, g.trafoform_trafo_is_actief, g.trafoform_generator_is_actief,
                g.trafoform_gensub_is_actief};
    }
};

TEST_F(TransformerProject, SaveNewOpenKeepsTheStationAndItsParts)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::versie_string = QStringLiteral("7.6.1-64");
    station({1000, 6, 10500}, 10000, 300, 150);
    model::ProjectGlobals &g = model::project_globals();
    g.trafoform_trafo_is_actief = 1;
    g.trafoform_MS_is_actief = 1;
    g.trafoform_generator_is_actief = 1;
    g.trafoform_gensub_is_actief = 1;
    model::DataModel &m = model::data_model();
    m.rail.kVA_generator[1] = 200;
    m.rail.kVA_generator[2] = 300;
    const Parts saved_parts = parts();
    const QStringList before = calculated();
    ASSERT_EQ(parts(), saved_parts);
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(folder.filePath(QStringLiteral("station")), QStringLiteral(".zlk"), false));
    }

    ASSERT_TRUE(test::make_shipped_new_project());
    EXPECT_EQ(parts().ms + parts().generator + parts().gensub, 0) << "a new project starts without the station's parts";
    EXPECT_NE(model::data_model().rail.kVA_generator[2], 300);
    model::niet_meer_tonen(model::NoticeFlag::getoond_general_tips_weertonen_bijnieuwberekening);
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::do_load(folder.path(), QStringLiteral("station"), 0));
    }
    EXPECT_EQ(parts(), saved_parts);
    EXPECT_EQ(model::data_model().rail.kVA_generator[2], 300);
    // The program's settings are no project data: the fixture's motor feedback setting again.
    set_globals([](model::DefinitionGlobals &d) {
        d.terugwerking = 0;
        d.aanloopstroom_voor_terug_werking = 0;
    });
    EXPECT_EQ(calculated(), before);
}

} // namespace
} // namespace velmo::transformer::fixtures
