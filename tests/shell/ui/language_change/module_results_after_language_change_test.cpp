// A change of the interface language through the main menu while the station, the AC and DC
// trunks, the PV array and the zuded list show a calculation: the results that run wrote in the
// language before are taken away and the module counts as not calculated, what the user typed
// stays, nothing is calculated again, and the project file keeps every value it held; Calculate
// words the results in the new language. The language in use chosen again keeps them.
#include "shell/ui/list_window_path_fixture.h"

#include "files/project_writer.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "pv/pv_result.h"
#include "pv/ui/velmou8_form.h"
#include "services/language.h"
#include "transformer/station_results.h"
#include "transformer/ui/velmou3_form.h"
#include "trunk/trunk_result.h"
#include "trunk/ui/velmou2_form.h"
#include "trunk/ui/velmou4_form.h"

#include <QFile>
#include <QLineEdit>
#include <QToolButton>

#include <functional>

namespace velmo::shell {
namespace {

class ModuleResultsAfterLanguageChange : public ListWindowPath {
protected:
    void TearDown() override
    {
        for (const char *name : {"velmou3_form", "velmou4_form", "velmou2_form", "Velmou8_form", "velmou5_form", "Velmou53_form"})
            if (Form *form = Form::find_form(QString::fromLatin1(name)))
                form->hide();
        model::reset_project_globals();
        ListWindowPath::TearDown();
    }
    // The language chosen from the main menu, its notice taken.
    void choose(const char *item, int language)
    {
        user->set_failure_handler([](const QString &) {});
        menu_item(item)->trigger();
        user->clear_script();
        ASSERT_EQ(services::taal, language);
    }
    // The project saved as `name`; its text.
    QByteArray saved(const QString &name)
    {
        const QString path = documents.filePath(name);
        {
            test::ScriptedScope quiet;
            EXPECT_TRUE(files::save(path, QStringLiteral(".zlk"), false));
        }
        QFile file(path + QStringLiteral(".zlk"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    static void calculate(Form &window, const char *button)
    {
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(window, QString::fromLatin1(button)));
        platform::install_interaction(scripted);
    }
    static QString text_of(Form &window, const char *field) { return window.require<QLineEdit>(QString::fromLatin1(field))->text(); }
    static QString hint_of(Form &window, const char *field) { return window.require<QWidget>(QString::fromLatin1(field))->toolTip(); }

    // One calculation window, as its test drives it.
    struct Module {
        const char *name;
        std::function<Form &()> open;
        const char *calculate;
        const char *result;      // a result field the run words in its language
        QString not_calculated;  // what that field shows without a run
        const char *typed;       // an input the user typed
        // A row whose hint ends in the criterion the run wrote for it (the trunks).
        const char *hint_field;
    };
};

TEST_F(ModuleResultsAfterLanguageChange, TheResultsOfTheLanguageBeforeGoAndTheFileKeepsItsValues)
{
    const Module modules[] = {
        {"station",
         [this]() -> Form & {
             model::project_globals().trafoform_trafo_is_actief = 1;
             model::data_model().basis_geg_trafo.kW = 500;
             menu_item("MNU_Trafo_berekening")->trigger();
             return transformer::velmou3_form();
         },
         "B_calculate", "E_keuze", QStringLiteral("?"), "E_kw", nullptr},
        {"AC trunk",
         [this]() -> Form & {
             model::lijst41 &trunk = model::data_model().trunk[0];
             for (int n = 1; n <= 5; ++n) {
                 trunk.sub_kw[n] = 2.5 * n;
                 trunk.sub_lengte[n] = 10 + n;
                 trunk.main_lengte[n] = 25;
             }
             menu_item("MNU_trunk_berekening")->trigger();
             return trunk::velmou4_form();
         },
         "B_Calculate", "E_kriterium", QStringLiteral(" -"), "E_kw_sub_1", "E_doorsnede_sub_5"},
        {"DC trunk",
         [this]() -> Form & {
             model::data_model().basis_geg_trunk_DC[0].Unet = 230;
             menu_control<QToolButton>("IMG_stamvelmo_DC")->click();
             return trunk::velmou2_form();
         },
         "B_Calculate", "E_kriterium", QStringLiteral(" -"), "E_kw_sub_1", "E_doorsnede_sub_1"},
        {"PV array",
         [this]() -> Form & {
             model::lijst800 &array = model::data_model().PVarray;
             array.strengen_aantal = 12;
             array.elke_streng_eigenvoedingsvelmo = false;
             array.aantal_panelenperstreng.fill(12);
             menu_item("MNU_PVarray")->trigger();
             return pv::Velmou8_form();
         },
         "B_calculate", "E_stroom_totaal", QString(), "E_strengen_aantal", nullptr},
    };
    // The row's criterion as its hint gives it after "Criterion:".
    const auto criterion_in = [](const QString &hint) { return hint.section(QStringLiteral("Criterion:"), 1).trimmed(); };
    // A figure the window shows with the decimal sign of the language.
    const auto figure = [](QString text) { return text.replace(QLatin1Char(','), QLatin1Char('.')); };
    for (const Module &module : modules) {
        SCOPED_TRACE(module.name);
        Form &window = module.open();
        ASSERT_TRUE(window.isVisible());
        calculate(window, module.calculate);
        const QString english = text_of(window, module.result);
        const QString typed = text_of(window, module.typed);
        ASSERT_NE(english.trimmed(), module.not_calculated.trimmed());
        const QString criterion = module.hint_field ? criterion_in(hint_of(window, module.hint_field)) : QString();
        if (module.hint_field) {
            ASSERT_FALSE(criterion.isEmpty()) << hint_of(window, module.hint_field).toStdString();
        }
        const QByteArray before = saved(QStringLiteral("before"));

        // The language in use chosen again keeps them. (A trunk window shows its totals only
        // until it is activated from another window, as from the main menu: its rows keep theirs.)
        choose("SMNU_taal_en", 1);
        if (module.hint_field) {
            EXPECT_EQ(criterion_in(hint_of(window, module.hint_field)), criterion);
        } else {
            EXPECT_EQ(text_of(window, module.result), english);
        }

        model::data_model().zlk_afgaand.netto_prijs = -1;   // a calculation would write it
        choose("SMNU_taal_de", 2);
        EXPECT_EQ(text_of(window, module.result).trimmed(), module.not_calculated.trimmed());
        EXPECT_EQ(figure(text_of(window, module.typed)), figure(typed)) << "what the user typed stays";
        if (module.hint_field) {
            EXPECT_FALSE(hint_of(window, module.hint_field).contains(criterion)) << hint_of(window, module.hint_field).toStdString();
        }
        EXPECT_EQ(model::data_model().zlk_afgaand.netto_prijs, -1) << "not calculated again";

        // Back in English nothing returns, and the file holds what it held before the change.
        choose("SMNU_taal_en", 1);
        EXPECT_EQ(text_of(window, module.result).trimmed(), module.not_calculated.trimmed());
        if (module.hint_field) {
            EXPECT_FALSE(hint_of(window, module.hint_field).contains(criterion));
        }
        EXPECT_EQ(saved(QStringLiteral("after")), before);

        // Calculate words them in German.
        choose("SMNU_taal_de", 2);
        calculate(window, module.calculate);
        const QString german = text_of(window, module.result);
        EXPECT_NE(german.trimmed(), module.not_calculated.trimmed());
        EXPECT_NE(german, english);
        if (module.hint_field) {
            EXPECT_FALSE(hint_of(window, module.hint_field).contains(criterion));
            EXPECT_FALSE(hint_of(window, module.hint_field).section(QStringLiteral("Kriterium:"), 1).trimmed().isEmpty());
        }
        choose("SMNU_taal_en", 1);
        window.hide();
    }
}

// The list's result window: its report lines go with the window, and the list window's outputs
// of the run wait for another.
TEST_F(ModuleResultsAfterLanguageChange, TheListsResultWindowOfTheLanguageBeforeCloses)
{
    calculate_two_rows();
    list::TVelmou53_form &result = list::Velmou53_form();
    const QStringList lines = result.resultaat_regels();
    const QByteArray before = saved(QStringLiteral("before"));
    const auto mcc_front = [] { return list::velmou5_form().require<QWidget>(QStringLiteral("B_mccfront")); };
    ASSERT_TRUE(mcc_front()->isEnabled());

    choose("SMNU_taal_en", 1);
    EXPECT_TRUE(result.isVisible());
    EXPECT_EQ(result.resultaat_regels(), lines);
    EXPECT_TRUE(mcc_front()->isEnabled());

    choose("SMNU_taal_de", 2);
    EXPECT_FALSE(result.isVisible());
    EXPECT_TRUE(result.resultaat_regels().isEmpty());
    EXPECT_TRUE(result.getoonde_regels().join(QString()).isEmpty()) << "nothing of it is left to print or search";
    EXPECT_FALSE(mcc_front()->isEnabled()) << "the list counts as not calculated";
    EXPECT_EQ(cell(2, list::kolom::tag), QStringLiteral("P-1"));
    EXPECT_EQ(cell(3, list::kolom::kw), QStringLiteral("30"));

    choose("SMNU_taal_en", 1);
    EXPECT_FALSE(result.isVisible());
    EXPECT_EQ(saved(QStringLiteral("after")), before);
}

} // namespace
} // namespace velmo::shell
