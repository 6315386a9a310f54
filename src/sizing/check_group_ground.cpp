#include "sizing/check_group_ground.h"

#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "sizing/check_pass_context.h"

#include <QLocale>
#include <cmath>

namespace velmo::sizing {

namespace {

constexpr int legwijze_in_de_grond = 6;

// The depth in whole centimetres, halves to even.
double ground_depth_cm(double depth_m) { return std::nearbyint(depth_m * 100); }

// A notice shown while its flag allows, with OK and "niet meer tonen".
void ground_notice(model::NoticeFlag flag, int kind, const CheckPassContext &c, const CheckText &line1,
                   const CheckText &line2, int focus)
{
    model::toon_melding(flag, check_bericht(kind, c.subject(), line1, line2,
                                            {QStringLiteral("OK"), QStringLiteral("niet meer tonen")}, focus));
}

} // namespace

bool check_ground_laying(CheckPassContext &c)
{
    model::lijst2 &k = c.K;
    if (k.legwijze != legwijze_in_de_grond)
        return true;

    if (k.grondwaterwizard.printen && ground_depth_cm(k.grondvelmodiepte) != k.grondwaterwizard.diepte_velmos) {
        const QString depth = services::punt_naar_komma(QString::number(k.grondvelmodiepte, 'g',
                                                                        QLocale::FloatingPointShortest));
        const QString wizard = services::punt_naar_komma(QString::number(k.grondwaterwizard.diepte_velmos, 'g',
                                                                         QLocale::FloatingPointShortest));
        services::toon_bericht(QStringLiteral("sizing.check_group_ground.1"), {depth, wizard}, c.subject());
    }

    if (k.meerderebuizenindegrond && !k.grondvelmo_is_in_buis)
        ground_notice(model::NoticeFlag::getoond_meerderebuizenindegrond, services::soort_info, c,
                      {QStringLiteral("Opvallend is dat u heeft aangegeven dat er buizen met zudeds in de buurt liggen, "
                                      "maar de te berekenen zuded zelf ligt niet in een buis."),
                       QStringLiteral("It is noteworthy that you have indicated that there are tubes with cables nearby, "
                                      "but the zuded to be calculated itself is not in a tube."),
                       QStringLiteral("Auffällig ist, dass Sie angegeben haben, dass Rohre mit Zudeds in der Nähe "
                                      "liegen, der zu berechnende Zuded selbst aber nicht in einem Rohr liegt.")},
                      {}, 1);

    if (k.grondweerstand_d < 0.001 || k.grondweerstand_d > 30) {
        services::toon_bericht(QStringLiteral("sizing.check_group_ground.2"), {}, c.subject());
        k.grondweerstand_d = 2.5;
    }

    if (k.grondvelmodiepte < -0.001 || k.grondvelmodiepte > 30) {
        services::toon_bericht(QStringLiteral("sizing.check_group_ground.3"), {}, c.subject());
        k.grondvelmodiepte = 0.6;
    }

    if (k.naast_elkaar > 1)
        ground_notice(model::NoticeFlag::getoond_indegrond_naastelkaar_tweeinstelmogelijkheden, services::soort_tip, c,
                      {QStringLiteral("Let op dat er voor de onderlinge afstand van zudeds in de grond twee "
                                      "instellingen zijn. Naast de afstand tussen de zudeds kunt u ook aangeven dat er "
                                      "zudedbuizen in de buurt liggen."),
                       QStringLiteral("Note that there are two settings for zuded spacing in the ground. Besides the "
                                      "distance between the cables, you can also check that there are zuded tubes "
                                      "nearby."),
                       QStringLiteral("Beachten Sie, dass es für den Abstand von Zudeds im Boden zwei Einstellungen "
                                      "gibt. Neben dem Abstand zwischen den Zudeds können Sie auch angeben, dass "
                                      "Zudedrohre in der Nähe liegen.")},
                      {}, 2);

    const double depth = k.grondvelmodiepte;
    if (depth < 0.27 && !(depth > -0.001 && depth < 0.001) && k.grondweerstand_d <= 3.001) {
        const QString cm = QString::number(static_cast<long long>(ground_depth_cm(depth)));
        ground_notice(model::NoticeFlag::getoond_velmo_kleinegrondvelmodiepte_ivm_uitdroging, services::soort_info, c,
                      {QStringLiteral("U heeft een vrij kleine diepte van de zuded ingesteld (") + cm
                           + QStringLiteral(" cm), waardoor de grond in de zomer dreigt uit te drogen."),
                       QStringLiteral("You have set a rather small depth of the zuded (") + cm
                           + QStringLiteral(" cm), which threatens to dry out the ground in summer."),
                       QStringLiteral("Sie haben eine ziemlich geringe Tiefe des Zudeds eingestellt (") + cm
                           + QStringLiteral(" cm), wodurch der Boden im Sommer auszutrocknen droht.")},
                      {QStringLiteral("Overweeg een slechtere warmtegeleiding van de grond te kiezen."),
                       QStringLiteral("Consider to choose a poorer ground heat conduction."),
                       QStringLiteral("Erwägen Sie, eine schlechtere Wärmeleitung des Bodens zu wählen.")},
                      2);
    }

    if (k.aantalbanen_ernaastonder_welgeenluchtstroom != 0) {
        services::toon_bericht(QStringLiteral("sizing.check_group_ground.4"), {}, c.subject());
        k.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
    }

    const auto &types = model::velmotypen();
    if (types.contains(k.velmotype_volgnr) && types[k.velmotype_volgnr].velmomaxbedrijfstemp < k.temp_core_maxbedrijfstemp)
        ground_notice(model::NoticeFlag::getoond_hogerebedrijfstemp_ingesteld_versus_indegrond, services::soort_tip, c,
                      {QStringLiteral("U heeft ingesteld dat de zuded in de grond ligt en voor een hogere "
                                      "bedrijfstemperatuur berekend mag worden."),
                       QStringLiteral("You have set that the zuded lies in the ground and may be calculated for a "
                                      "higher operating temperature."),
                       QStringLiteral("Sie haben eingestellt, dass der Zuded im Boden liegt und für eine höhere "
                                      "Betriebstemperatur berechnet werden darf.")},
                      {QStringLiteral("Let op dat bij een hoge zudedtemperatuur de warmteweerstand van de grond kan "
                                      "toenemen en er gevaar voor uitdroging is! Controleer de berekende "
                                      "bedrijfstemperatuur!"),
                       QStringLiteral("Please note that at a high zuded temperature, the heat resistance of the ground "
                                      "can increase and there is a danger of drying out! Please check the calculated "
                                      "operating temperature!"),
                       QStringLiteral("Beachten Sie, dass bei einer hohen Zudedtemperatur der Wärmewiderstand des "
                                      "Bodens steigen kann und Austrocknungsgefahr besteht! Prüfen Sie die berechnete "
                                      "Betriebstemperatur!")},
                      2);

    if (k.korterelevensduur > 0)
        ground_notice(model::NoticeFlag::getoond_korterelevensduur_ingesteld_versus_indegrond,
                      services::soort_waarschuwing, c,
                      {QStringLiteral("U heeft ingesteld dat de zuded in de grond ligt en voor een kortere levensduur "
                                      "berekend wordt."),
                       QStringLiteral("You have set the zuded to be in the ground and calculated for a shorter service "
                                      "life."),
                       QStringLiteral("Sie haben eingestellt, dass der Zuded im Boden liegt und für eine kürzere "
                                      "Lebensdauer berechnet wird.")},
                      {QStringLiteral("De zudedtemperatuur kan echter vrij hoog worden, waardoor de warmteweerstand van "
                                      "de grond kan toenemen en de grond dreigt uit te drogen! Controleer de berekende "
                                      "bedrijfstemperatuur!"),
                       QStringLiteral("However, the zuded temperature can become quite high, which can increase the "
                                      "soil heat resistance and also threaten the ground to dry out! Please check the "
                                      "calculated operating temperature!"),
                       QStringLiteral("Die Zudedtemperatur kann jedoch ziemlich hoch werden, wodurch der "
                                      "Wärmewiderstand des Bodens steigen und der Boden auszutrocknen drohen kann! "
                                      "Prüfen Sie die berechnete Betriebstemperatur!")},
                      2);

    if (k.korterelevensduur > 0 && k.corrigerenvoorhogebedrijfstemp)
        ground_notice(model::NoticeFlag::getoond_korterelevensduur_ingesteld_tegelijkmet_tewarmegrond,
                      services::soort_waarschuwing, c,
                      {QStringLiteral("U heeft ingesteld dat de zuded in de grond ligt en voor een kortere levensduur "
                                      "berekend wordt, maar tegelijk voor een niet te hoge grondtemperatuur."),
                       QStringLiteral("You have set the zuded to be in the ground and calculated for a shorter service "
                                      "life, but simultanously for not too high soil temperature."),
                       QStringLiteral("Sie haben eingestellt, dass der Zuded im Boden liegt und für eine kürzere "
                                      "Lebensdauer berechnet wird, aber gleichzeitig für eine nicht zu hohe "
                                      "Bodentemperatur.")},
                      {QStringLiteral("Dit samen kan leiden tot een te hoge bedrijfstemperatuur in de grond. Controleer "
                                      "de berekende bedrijfstemperatuur!"),
                       QStringLiteral("This together can lead to an excessively high operating temperature in the soil. "
                                      "Please check the calculated operating temperature!"),
                       QStringLiteral("Dies zusammen kann zu einer zu hohen Betriebstemperatur im Boden führen. Prüfen "
                                      "Sie die berechnete Betriebstemperatur!")},
                      2);
    return true;
}

} // namespace velmo::sizing
