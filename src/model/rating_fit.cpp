#include "model/rating_fit.h"

#include "model/size_indexed.h"
#include "services/guarded_math.h"

namespace velmo::model {

namespace {

struct Fit {
    double f, g;
};
// Each fit follows the IEC 60364-5-52 columns of one construction (90 °C insulation, copper, 30 °C
// air, 20 °C ground): a multi-core cable in A2, B2, C, D and E, single cores in A1, B1, C, D
// and F.
using FitColumns = Fit[5];

constexpr FitColumns mc1f_fit = {{14.0062455386311, 0.604900663190686},
                                 {17.0806495976231, 0.601792779090282},
                                 {17.2390623356353, 0.647269139717209},
                                 {21.6153298608807, 0.552297017700317},
                                 {18.7802194325798, 0.644025417478795}};
constexpr FitColumns mc3f_fit = {{12.5834009186026, 0.604389122576571},
                                 {14.9469024497523, 0.602813485917504},
                                 {15.915009158446, 0.628750252636524},
                                 {18.1505689816967, 0.551474096102993},
                                 {16.59490954309, 0.63466699364095}};
constexpr FitColumns sc1f_fit = {{14.7512959537568, 0.612819659325521},
                                 {17.4774036598356, 0.628019821429361},
                                 {17.9541635162242, 0.636601528765005},
                                 {21.6153298608807, 0.552297017700317},
                                 {20.8585522849815, 0.635404014596512}};
constexpr FitColumns sc3f_fit = {{13.1640104499355, 0.613482415378422},
                                 {15.3702572350999, 0.62819981585579},
                                 {18.6362147339214, 0.602236108814347},
                                 {18.1724762547299, 0.55130481255563},
                                 {17.1142122276731, 0.650435645660877}};

// The rating tables' columns A1, A2, B1, B2, C, D, E/F each take the fit made for them: A1 and
// B1 (single cores in conduit) from the single-core fit, A2, B2, C and D from the multi-core
// one, and the free-air column from the variant's own construction (E or F), as the mm² tables
// hold them.
double fitted(const FitColumns &multi_core, const FitColumns &single_core, bool single, double s, int column)
{
    const Fit *by_column[laying_columns] = {&single_core[0], &multi_core[0], &single_core[1], &multi_core[1],
                                            &multi_core[2],  &multi_core[3], single ? &single_core[4] : &multi_core[4]};
    if (column < 1 || column > laying_columns)
        return 0;
    const Fit &c = *by_column[column - 1];
    int fout = 0; // not looked at: a refused power is 0
    return c.f * services::Power_(s, c.g, fout);
}

} // namespace

double f_mc1f_mm2AWG_A(bool, double s, int, int column) { return fitted(mc1f_fit, sc1f_fit, false, s, column); }
double f_mc3f_mm2AWG_A(bool, double s, int, int column) { return fitted(mc3f_fit, sc3f_fit, false, s, column); }
double f_sc1f_mm2AWG_A(bool, double s, int, int column) { return fitted(mc1f_fit, sc1f_fit, true, s, column); }
double f_sc3f_mm2AWG_A(bool, double s, int, int column) { return fitted(mc3f_fit, sc3f_fit, true, s, column); }

} // namespace velmo::model
