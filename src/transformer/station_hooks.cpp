#include "transformer/station_hooks.h"

#include "platform/state_reset.h"

namespace velmo::transformer {

namespace {

AfgaandeVelmoBerekening &afgaand()
{
    static AfgaandeVelmoBerekening berekening;
    return berekening;
}

StamvelmoBerekening &stamvelmo()
{
    static StamvelmoBerekening berekening;
    return berekening;
}

StamvelmoZekeringTekst &zekering_tekst()
{
    static StamvelmoZekeringTekst tekst;
    return tekst;
}

const platform::StateReset hooks_reset{[] {
    afgaand() = {};
    stamvelmo() = {};
    zekering_tekst() = {};
}};

} // namespace

void installeer_afgaande_velmo_berekening(AfgaandeVelmoBerekening berekening) { afgaand() = std::move(berekening); }

bool bereken_afgaande_velmo(bool venster_actief, const QString &vanaf_tekst, bool afdrukmodus, bool als_velmoblad,
                            bool voortgang_tonen)
{
    const AfgaandeVelmoBerekening &b = afgaand();
    return !b || b(venster_actief, vanaf_tekst, afdrukmodus, als_velmoblad, voortgang_tonen);
}

void installeer_stamvelmo_berekening(StamvelmoBerekening berekening) { stamvelmo() = std::move(berekening); }

bool bereken_stamvelmo(const QString &pass)
{
    const StamvelmoBerekening &b = stamvelmo();
    return !b || b(pass);
}

void installeer_stamvelmo_zekering_tekst(StamvelmoZekeringTekst tekst) { zekering_tekst() = std::move(tekst); }

std::optional<QString> stamvelmo_zekering_tekst()
{
    const StamvelmoZekeringTekst &t = zekering_tekst();
    return t ? t() : std::nullopt;
}

} // namespace velmo::transformer
