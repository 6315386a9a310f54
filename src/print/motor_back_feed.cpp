#include "print/motor_back_feed.h"

#include "model/lijst1.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "sizing/motor_contribution.h"

#include <cmath>

namespace velmo::print {

namespace {

QString tekst(QStringView key, int taal, const QStringList &argumenten = {})
{
    const QString t = services::catalogue_text(key, taal, argumenten);
    return t.isEmpty() ? services::catalogue_text(key, 1, argumenten) : t;
}

QString getal(double waarde) { return services::double_to_label(waarde, false, false, 0, 0).trimmed(); }

} // namespace

QStringList motoren_terugwerking_regels(const model::lijst1 &b, const model::lijst5 &s,
                                        const sizing::ExtraImpedances &voor, int taal)
{
    if (b.doeGeenKortsluitberekening || !b.acdc_is_ac)
        return {};
    if (voor.motoren_in_paar)
        return {tekst(u"print.motor_back_feed.in_path", taal)};
    const sizing::Motoren m = sizing::motoren_van_kring(b, s, voor);
    if (m.leeg())
        return {};
    const QString stroom = getal(sizing::nominale_stroom_bij(m, b.Unet, b.fasen_is_3));
    if (!(b.kortsluitstroom_max_motoren > 0))
        return {tekst(u"print.motor_back_feed.left_out", taal, {stroom})};
    // The group's own ratio I"kM/(c·ΣI_rM): the typed one, or 5, less what feeders in front of a
    // board's motors take.
    const double verhouding = std::abs(m.y) * m.u * m.u / m.s_rm;
    return {tekst(u"print.motor_back_feed.counted", taal,
                  {stroom, getal(verhouding), services::double_to_label_naar_boven(b.kortsluitstroom_max_motoren / 1000,
                                                                                   false, 0, 0).trimmed()})};
}

} // namespace velmo::print
