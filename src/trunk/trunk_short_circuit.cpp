#include "trunk/trunk_short_circuit.h"

#include "engineering/electrical_formulas.h"

#include <algorithm>

namespace velmo::trunk {

EindKortsluiting stamvelmo_eind_kortsluiting(double u, double z, double zr, bool drie_fasen, bool aarde_is_fasefase,
                                             int keuze, EindKortsluiting vorig)
{
    using engineering::wortel3;
    if (!drie_fasen)
        return {u / (z + zr), u / (2 * z)};
    const double i_fasefase = u / (2 * z);
    const double i_aarde = aarde_is_fasefase ? i_fasefase : (u / wortel3) / (z + zr);
    const double i_driefasen = u / (wortel3 * z);
    switch (keuze) {
    case 0: return {std::min({i_aarde, i_driefasen, i_fasefase}), std::max({i_aarde, i_driefasen, i_fasefase})};
    case 1: return {i_aarde, i_aarde};
    case 2: return {i_fasefase, i_fasefase};
    case 3: return {i_driefasen, i_driefasen};
    default: return vorig;
    }
}

double voedingspunt_kortsluitstroom(double u, double z, bool drie_fasen)
{
    return drie_fasen ? u / (engineering::wortel3 * z) : u / (2 * z);
}

} // namespace velmo::trunk
