// The transformer window's controls give their help references when the mouse enters them:
// key, pictures and see-also topics per control, the busbar labels writing theirs over what
// the control before left, and the hand over the pictures and labels that open something.
#include "transformer/station_fixture.h"

#include "help/ui/vqmhelp_form.h"
#include "model/circuit_codes.h"
#include "platform/ui/modal_driver.h"
#include "services/data_table.h"
#include "services/help_reference.h"
#include "services/help_references.h"
#include "services/language.h"
#include "transformer/ui/velmou3_form.h"
#include "transformer/ui/velmou3_help.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSet>

namespace velmo::transformer::fixtures {
namespace {

class TransformerHelp : public StationProject {
protected:
    void TearDown() override
    {
        services::info_help_reset();
        release_velmou3_form();
        StationProject::TearDown();
    }
    static void enter(const QString &name)
    {
        QEvent event(QEvent::Enter);
        QApplication::sendEvent(velmou3_form().require<QWidget>(name), &event);
    }
    static int slots_filled()
    {
        int n = 0;
        while (n < 70 && !services::infoHelp.zie_ook[n].link.isEmpty())
            ++n;
        return n;
    }
};

struct HelpCase {
    const char *control;
    const char *key;
    int slots;
    const char *first_link;
    const char *first_title;   // English
    const char *first_picture; // the reference's own
};

// Controls of the window as built, entered with the mouse, in English.
TEST_F(TransformerHelp, EachControlGivesItsKeyPicturesAndTopics)
{
    const HelpCase cases[] = {
        {"E_kw", "velmou3.E_kw", 34, "general.trafo", "AC-AC transformer", "Trafo1.jpg"},
        {"IMG_trafo1", "velmou3.IMG_trafo1", 34, "general.trafo", "AC-AC transformer", "Trafo1.jpg"},
        {"E_kva_trafo", "velmou3.E_kva_trafo", 34, "general.trafo", "AC-AC transformer", "Trafo1.jpg"},
        {"E_max_trafo_load", "velmou3.E_max_trafo_load", 4, "velmou32.E_derating", "transformer derating", ""},
        {"E_cosphi_gewenst", "velmou3.E_cosphi_gewenst", 5, "velmou3.E_cosphi_installatie",
         "power factor (cosine) of the installation", ""},
        {"CbB_secundaire_trafo_spanning", "velmou3.CbB_secundaire_trafo_spanning", 16, "general.trafo", "transformer info", ""},
        {"CbB_primaire_trafo_spanning", "velmou3.CbB_primaire_trafo_spanning", 5, "general.hoogspanningsvelmoaansluiting ",
         "attention point for the terminals of high voltage cables", ""},
        {"E_netvermogen_kA_min", "velmou3.E_netvermogen_kA_min", 10, "general.MS_kAVermogen", nullptr, ""},
        {"E_RX", "velmou3.E_RX", 4, "velmou3.L_K_ms", "peak factor Ƙ", "Grafiek_RX.png"},
        {"L_trafomodule_LS_busbar_RX", "velmou3.E_RX", 4, "velmou3.L_K_ms", "peak factor Ƙ", "Grafiek_RX.png"},
        {"CbB_freq", "velmou3.CbB_freq", 0, "", "", ""},
        {"CbB_aantal_trafos", "velmou3.CbB_aantal_trafos", 34, "velmou3.CB_trafovelmo_berekenen_per_een_trafo", nullptr,
         "Trafo1.jpg"},
        {"CbB_generator_kVA3", "velmou3.CbB_generator_kVA", 8, "general.generator", nullptr, "Generator_withintake.png"},
        {"E_Imax_trafo_sec", "velmou3.E_Imax_trafo_sec", 0, "", "", ""},
        {"E_doorsnede_trafovelmo", "velmou3.E_doorsnede_trafovelmo", 0, "", "", "E_doorsnede_trafovelmo.jpg"},
        {"E_keuze", "velmou3.E_keuze", 0, "", "", ""},
        {"E_fusekriterium", "velmou3.E_keuze", 1, "velmou1.E_bargraaf", nullptr, ""},
        {"P_bargraaf", "velmou1.E_bargraaf", 1, "velmou1.E_keuze", nullptr, ""},
        {"P_G_bargraaf4", "velmou1.E_bargraaf", 1, "velmou1.E_keuze", nullptr, ""},
        {"E_condensatorkVar", "velmou3.E_condensatorkVar", 6, "velmou3.E_cosphi_installatie", nullptr, ""},
        {"P_ms_busbar", "general.shortcircuitreduction", 6, "general.RMU", "network in ring arrangement, ring main unit",
         "ABB_Is_limiter.jpg"},
        {"B_connect_trafo_met_afgaand", "velmou3.B_connect_trafo_met_afgaand", 10, "general.bouwvormIEC61439enNEMA", nullptr,
         ""},
        {"B_close", "Velmou1.B_close", 0, "", "", ""},
    };
    for (const HelpCase &c : cases) {
        SCOPED_TRACE(c.control);
        enter(QString::fromUtf8(c.control));
        EXPECT_EQ(services::infoHelp.item_tag, QString::fromUtf8(c.key));
        EXPECT_EQ(slots_filled(), c.slots);
        EXPECT_EQ(services::infoHelp.zie_ook[0].link, QString::fromUtf8(c.first_link));
        if (c.first_title) {
            EXPECT_EQ(services::infoHelp.zie_ook[0].visible, QString::fromUtf8(c.first_title));
        }
        EXPECT_EQ(services::infoHelp.image_filenaam[0], QString::fromUtf8(c.first_picture));
    }
}

TEST_F(TransformerHelp, FieldsOfTheStationGiveTheirTopicsWithTheirPictures)
{
    // Only under the maximum load does the derating topic carry its English title.
    ASSERT_TRUE(toekennen_velmou3_help(QStringLiteral("E_gemiddelde_load_werktuigen")));
    EXPECT_EQ(services::infoHelp.zie_ook[2].link, QStringLiteral("velmou32.E_derating"));
    EXPECT_EQ(services::infoHelp.zie_ook[2].visible, QStringLiteral("transformator derating"));
    EXPECT_EQ(services::infoHelp.zie_ook[2].images[2], QStringLiteral("Trafo_temperatuur_derating.png"));

    ASSERT_TRUE(toekennen_velmou3_help(QStringLiteral("E_cosphi_installatie")));
    EXPECT_EQ(services::infoHelp.item_tag, QStringLiteral("velmou3.E_cosphi_installatie"));
    EXPECT_EQ(services::infoHelp.image_filenaam[0], QStringLiteral("E_cosinus2.jpg"));
    EXPECT_EQ(services::infoHelp.image_filenaam[1], QStringLiteral("E_cosinus1.png"));
    EXPECT_EQ(slots_filled(), 6);
    EXPECT_EQ(services::infoHelp.zie_ook[5].link, QStringLiteral("velmou3.E_kw"));
    EXPECT_EQ(services::infoHelp.zie_ook[5].visible, QStringLiteral("Real power"));

    ASSERT_TRUE(toekennen_velmou3_help(QStringLiteral("E_MS_Ik")));
    EXPECT_EQ(slots_filled(), 9);
    EXPECT_EQ(services::infoHelp.zie_ook[6].link, QStringLiteral("general.symmetrisch-versus-asymmetrisch"));
    EXPECT_EQ(services::infoHelp.zie_ook[8].link, QStringLiteral("general.IkversusIcu"));
    EXPECT_EQ(services::infoHelp.zie_ook[8].images[3], QString()) << "the shared topic's fourth picture is not this one's";

    ASSERT_TRUE(toekennen_velmou3_help(QStringLiteral("E_doorsnede_generatorvelmo4")));
    EXPECT_EQ(services::infoHelp.item_tag, QStringLiteral("velmou3.E_doorsnede_generatorvelmo"));
    ASSERT_TRUE(toekennen_velmou3_help(QStringLiteral("B_generator_stepup2")));
    EXPECT_EQ(services::infoHelp.image_filenaam[0], QStringLiteral("Generatorstepup_prim_of_sec.png"));
    EXPECT_FALSE(toekennen_velmou3_help(QStringLiteral("E_not_a_control")));
}

TEST_F(TransformerHelp, AResetControlKeepsNothingOfTheControlBefore)
{
    enter(QStringLiteral("E_max_trafo_load"));
    ASSERT_EQ(slots_filled(), 4);
    enter(QStringLiteral("CbB_freq"));
    EXPECT_EQ(services::infoHelp.item_tag, QStringLiteral("velmou3.CbB_freq"));
    EXPECT_EQ(slots_filled(), 0);
    EXPECT_EQ(services::infoHelp.image_filenaam[0], QString());
}

// The busbar's current labels write their ten topics over the first places and replace the key
// and the first picture; what the control entered before had beyond them stays.
TEST_F(TransformerHelp, BusbarCurrentLabelsWriteOverThePreviousReference)
{
    enter(QStringLiteral("E_kw"));
    const services::HelpSeeAlso eleventh = services::infoHelp.zie_ook[10];
    ASSERT_EQ(slots_filled(), 34);
    enter(QStringLiteral("L_trafomodule_LS_busbar_Ik"));
    EXPECT_EQ(services::infoHelp.item_tag, QStringLiteral("velmou3.L_trafomodule_LS_busbar_Ik"));
    EXPECT_EQ(services::infoHelp.zie_ook[0].link, QStringLiteral("general.terugwerking"));
    EXPECT_EQ(services::infoHelp.zie_ook[9].link, QStringLiteral("general.pv"));
    EXPECT_EQ(services::infoHelp.zie_ook[10].link, eleventh.link);
    EXPECT_EQ(slots_filled(), 34);
    EXPECT_EQ(services::infoHelp.image_filenaam[0], QStringLiteral("Grafiekverloopkortsluitstroom.png"));
    EXPECT_EQ(services::infoHelp.image_filenaam[1], QStringLiteral("Trafo2.png"));

    // The busbar current keeps every picture of the control before.
    enter(QStringLiteral("L_trafomodule_LS_busbar_I"));
    EXPECT_EQ(services::infoHelp.item_tag, QStringLiteral("velmou3.L_HVK_busbar_I"));
    EXPECT_EQ(services::infoHelp.image_filenaam[0], QStringLiteral("Grafiekverloopkortsluitstroom.png"));
}

TEST_F(TransformerHelp, OtherLanguagesKeepKeysAndPicturesWithoutTitles)
{
    for (const int language : {0, 2, 3, 4}) {
        services::taal = language;
        enter(QStringLiteral("E_max_trafo_load"));
        const services::HelpSeeAlso &first = services::infoHelp.zie_ook[0];
        EXPECT_EQ(first.link, QStringLiteral("velmou32.E_derating"));
        EXPECT_EQ(first.images[0], QStringLiteral("K-faktor_versus_derating.png"));
        const QString expected = language == 0   ? QStringLiteral("derating transformator")
                                 : language == 2 ? QStringLiteral("Derating Transformator")
                                                 : QString();
        EXPECT_EQ(first.visible, expected) << language;
    }
}

TEST_F(TransformerHelp, MotorTopicsFollowTheCircuitTheDeviceProtects)
{
    model::DataModel &m = model::data_model();
    m.schakeling_afgaand.circuit = 1;
    m.schakeling_trafo.circuit = 0;
    ASSERT_TRUE(model::is_motor(m.schakeling_afgaand));
    ASSERT_FALSE(model::is_motor(m.schakeling_trafo));
    toekennen_velmou3_help(QStringLiteral("E_MS_zekeringsterkte"));
    EXPECT_EQ(services::infoHelp.item_tag, QStringLiteral("velmou3.E_MS_zekeringsterkte"));
    const int with_motor = slots_filled();
    toekennen_velmou3_help(QStringLiteral("E_zekeringsterkte"));
    EXPECT_EQ(services::infoHelp.item_tag, QStringLiteral("velmou3.E_zekeringsterkte"));
    EXPECT_EQ(slots_filled() + 3, with_motor);
}

// F1 pressed in the window, as the program's start-up hooks it, opens the help viewer on the
// reference of the control the mouse entered last.
TEST_F(TransformerHelp, F1OpensTheHelpOnTheControlEntered)
{
    help::install_help_viewer();
    std::vector<services::lijstinfoHelp> opened;
    services::set_help_opener([&opened] { opened.push_back(services::infoHelp); });
    const struct {
        const char *control, *key, *see_also;
    } cases[] = {
        {"E_cosphi_gewenst", "velmou3.E_cosphi_gewenst", "velmou1.E_cosinus"},
        {"E_kva_trafo", "velmou3.E_kva_trafo", "general.trafo"},
        {"CbB_aantal_trafos", "velmou3.CbB_aantal_trafos", "velmou3.CB_trafovelmo_berekenen_per_een_trafo"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.control);
        const QString name = QString::fromLatin1(c.control);
        enter(name);
        platform::press_key(velmou3_form().require<QWidget>(name), Qt::Key_F1);
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back().item_tag, QString::fromLatin1(c.key));
        bool offered = false;
        for (const services::HelpSeeAlso &entry : opened.back().zie_ook)
            offered = offered || entry.link == QString::fromLatin1(c.see_also);
        EXPECT_TRUE(offered);
    }
    EXPECT_EQ(opened.size(), std::size(cases));
    services::set_help_opener({});
}

TEST_F(TransformerHelp, PicturesAndLabelsThatOpenSomethingShowTheHand)
{
    Tvelmou3_form &window = velmou3_form();
    for (const char *name : {"IMG_trafo1", "IMG_generator2", "IMG_velmo_g5", "L_trafomodule_LS_busbar_Ik"}) {
        const auto *control = window.require<QWidget>(QString::fromLatin1(name));
        const bool hand = QByteArray(name) != "L_trafomodule_LS_busbar_Ik";
        EXPECT_EQ(control->testAttribute(Qt::WA_SetCursor) && control->cursor().shape() == Qt::PointingHandCursor, hand)
            << name;
    }
}

// Every reference the table names exists, and every input of the window has its row.
TEST_F(TransformerHelp, TheTableCoversTheWindowsInputs)
{
    const services::DataTable &rows = services::resource_table(QStringLiteral(":/transformer_help/velmou3_help.tsv"), 6);
    ASSERT_TRUE(toekennen_velmou3_help(QStringLiteral("E_kw"))) << "loads the table";
    QSet<QString> listed;
    for (const QStringList &row : rows) {
        listed.insert(row[0]);
        if (!row[1].isEmpty()) {
            EXPECT_TRUE(services::has_help_reference(row[1])) << row[1].toStdString();
        }
    }
    // Results and settings the help table leaves without a reference of their own.
    const QSet<QString> without = {QStringLiteral("E_transformator_derating"), QStringLiteral("CbB_rail_lengte"),
                                   QStringLiteral("E_Irailsystem"), QStringLiteral("E_Ik"), QStringLiteral("E_Ip")};
    for (QWidget *w : velmou3_form().findChildren<QWidget *>()) {
        const bool input = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
                           (qobject_cast<QAbstractButton *>(w) && w->objectName().startsWith(QLatin1String("CB_")));
        if (!input || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
            qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        EXPECT_TRUE(listed.contains(w->objectName()) || without.contains(w->objectName())) << w->objectName().toStdString();
    }
}

} // namespace
} // namespace velmo::transformer::fixtures
