// Single- or two-phase loads rotated over the phases of a three-phase trunk balance it only for
// suitable branch counts and branches of similar power: the notices that warn of it.
#include "trunk/trunk_run.h"

#include "engineering/message_origin.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/help_references.h"

#include <QtCore/qnamespace.h>

#include <algorithm>

namespace velmo::trunk {

namespace {

// The largest ratio of the largest to the smallest branch power without a notice, by count.
double ongelijkheid_grens(int n)
{
    static const double grens[] = {1.2, 1.3, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8};
    return grens[n - 2];
}

void melding(QStringView sleutel, model::NoticeFlag vlag)
{
    const QString vanaf = engineering::maak_string_vanafmodule(4, 41, QString());
    while (true) {
        const int antwoord = services::boodschap(services::catalogue_message(sleutel, {}, vanaf));
        if (antwoord == 7)
            model::niet_meer_tonen(vlag);
        if (antwoord != 2)
            return;
        services::fill_help_reference(QStringLiteral("toekennen_stamvelmo_ongelijkebelasting"));
        services::load_help_text(Qt::Key_F1);
    }
}

} // namespace

void testen_gelijkmatigheid(const StamvelmoRun &run)
{
    const model::DataModel &m = model::data_model();
    const model::lijst1 &bt = std::as_const(m.basis_geg_trunk)[run.v];
    const model::lijst41 &t = std::as_const(m.trunk)[run.v];
    const int n = t.aantal_aftakkingen;
    const bool eenfase = bt.driefase_velmo_gebruikt_voor_1fasenul_permast || bt.driefase_velmo_gebruikt_voor_1fasefase_permast;
    const bool tweefase = !eenfase && (bt.driefase_velmo_gebruikt_voor_2fasenul_permast ||
                                       bt.driefase_velmo_gebruikt_voor_2fasefase_permast);
    if (!eenfase && !tweefase)
        return;
    using model::NoticeFlag;
    if (model::getoond(NoticeFlag::getoond_testen_gelijkmatigheid1_u4) == 0 &&
        (eenfase ? (n < 3 || n == 4 || n == 5) : n < 3))
        melding(eenfase ? u"trunk.gelijkmatig.aantal_1fase" : u"trunk.gelijkmatig.aantal_2fase",
                NoticeFlag::getoond_testen_gelijkmatigheid1_u4);
    if (model::getoond(NoticeFlag::getoond_testen_gelijkmatigheid2_u4) == 0 && n >= 2 && n <= 9) {
        double kleinste = t.sub_kw[1], grootste = t.sub_kw[1];
        for (int i = 2; i <= n; ++i) {
            kleinste = std::min(kleinste, t.sub_kw[i]);
            grootste = std::max(grootste, t.sub_kw[i]);
        }
        if (grootste / kleinste > ongelijkheid_grens(n))
            melding(eenfase ? u"trunk.gelijkmatig.ongelijk_1fase" : u"trunk.gelijkmatig.ongelijk_2fase",
                    NoticeFlag::getoond_testen_gelijkmatigheid2_u4);
    }
}

} // namespace velmo::trunk
