// A parameter set of the zuded list imported into the trunk half of the trunk dialog, as a user
// does it: the set brings the list's own supply kind, which no trunk has a source for; the trunk
// keeps its own supply, and its smallest current at the first branch point is the one its own
// supply gives, by hand after IEC 60909-0.
#include "trunk/ui/parameter_dialog_fixture.h"

#include "engineering/transformer_choice.h"
#include "engineering/zuded_type_row.h"
#include "files/parameter_set_file.h"
#include "model/conductor_tables.h"
#include "model/supply_choice.h"

#include <cmath>
#include <complex>
#include <map>

namespace velmo::trunk::fixtures {
namespace {

using Z = std::complex<double>;

constexpr double cmin = 0.95;
constexpr double unet = 400;
constexpr double ik_voeding = 10;  // kA, the trunk's own supply
constexpr double rx = 0.2;
constexpr double lambda = 0.08e-3;  // Ω/m, IEC 60364-5-52 Annex G, small beside R here

// IEC 60228 class 2 plain copper, Ω/m at 20 °C.
double r20_per_m(double mm2)
{
    static const std::map<double, double> table = {{1.5, 12.1},  {2.5, 7.41},  {4, 4.61},    {6, 3.08},  {10, 1.83},
                                                   {16, 1.15},   {25, 0.727},  {35, 0.524},  {50, 0.387}, {70, 0.268},
                                                   {95, 0.193},  {120, 0.153}, {150, 0.124}, {185, 0.0991}, {240, 0.0754}};
    const auto it = table.find(mm2);
    EXPECT_NE(it, table.end()) << mm2 << " mm² is not in the test's table";
    return it == table.end() ? 0 : it->second / 1000;
}

class ListSetImport : public ParameterDialog {};

TEST_F(ListSetImport, AListSetImportedIntoTheTrunkKeepsTheTrunksOwnSupply)
{
    model::DataModel &dm = m();
    voeding_van(ik_voeding);
    dm.basis_geg_trunk[0].RX = rx;
    dm.basis_geg_trunk[0].RX_is_standaard = false;
    dm.zlk_trunk[0].kontaktweerstand = 0;
    const auto first_point = [] {
        calculate_in_window();
        return trunk().sub_Ik_min_voedingspunt[1];
    };
    const double own = first_point();
    ASSERT_GT(trunk().main_doorsnedenr[1][1], 0) << "the trunk was sized";

    // Point 1 by hand: the source Z_Q = c·U/(√3·I"kQ) split by its R/X, counted in both conductors
    // of the earth-fault loop as a supply in kA is, and segment 1 at the insulation's θe.
    const model::lijst2 &seg = dm.zlk_trunk[0];
    const double mm2 = model::conductor_tables().sizes.mm2AWG[trunk().main_doorsnedenr[1][1]];
    const double theta_e = engineering::velmotype_of(seg).velmomaxkortsltemp;
    const double zq = cmin * unet / std::sqrt(3.0) / (ik_voeding * 1000);
    const Z bron(zq * rx / std::hypot(1, rx), zq / std::hypot(1, rx));
    const Z segment = Z(r20_per_m(mm2) * 20 * (1 + 0.004 * (theta_e - 20)), lambda * 20)
                      / double(trunk().main_parallel[1][1]);
    const Z contacts(engineering::bereken_kontaktweerstand(4, 41, QString(), seg) * 2 / 1.2, 0);
    const double hand = cmin * unet / std::sqrt(3.0) / (2 * std::abs(bron + segment + contacts));
    ASSERT_NEAR(own, hand, 0.02 * hand);

    // A set of the list as every list run leaves its sets: the list's own kind, the list supply's
    // strength.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("list set.pmt"));
    model::lijst1 base = dm.basis_geg_paramset[1];
    // The trunk's own way of connecting its loads, which a list set does not hold: without it the
    // trunk asks how its single-phase branches fit and stops before it is sized.
    const model::lijst1 &eigen = dm.basis_geg_trunk[0];
    base.eenfase_velmo_gebruikt_voor_1fasenul_permast = eigen.eenfase_velmo_gebruikt_voor_1fasenul_permast;
    base.driefase_velmo_gebruikt_voor_1fasenul_permast = eigen.driefase_velmo_gebruikt_voor_1fasenul_permast;
    base.driefase_velmo_gebruikt_voor_1fasefase_permast = eigen.driefase_velmo_gebruikt_voor_1fasefase_permast;
    base.driefase_velmo_gebruikt_voor_2fasenul_permast = eigen.driefase_velmo_gebruikt_voor_2fasenul_permast;
    base.driefase_velmo_gebruikt_voor_2fasefase_permast = eigen.driefase_velmo_gebruikt_voor_2fasefase_permast;
    base.driefase_velmo_gebruikt_voor_3fase_permast = eigen.driefase_velmo_gebruikt_voor_3fase_permast;
    model::set_supply_kind(base, model::SupplyKind::list_supply);
    base.kortsluitvermogen_voeding_max = base.kortsluitvermogen_voeding_min = 1.063;
    base.kortsluitvermogen_voeding_max_onbegrensd = base.kortsluitvermogen_voeding_min_onbegrensd = 1.063;
    model::lijst2 route1 = dm.zlk_paramset[1], route2 = dm.zlk_paramset_r2[1];
    model::lijst5 device = dm.schakeling_paramset[1], series = dm.schakeling_paramset_r2[1];
    ASSERT_TRUE(files::write_parameter_set_file(file, 5, 51, false, QStringLiteral("list set"),
                                                {base, route1, route2, device, series}));
    test::ScriptedScope user;
    open_dialog([&](Form &form) {
        user->answer_file(file);
        user->answer_message(1, QStringLiteral("network module"));  // a set of another module: take it
        platform::click(form, QStringLiteral("B_Tr_import"));
        EXPECT_EQ(text(form, "E_Tr_trajectomschrijving"), QStringLiteral("list set"));
        platform::click(form, QStringLiteral("B_close"));
    });
    user.verify_done();
    const model::lijst1 &trunk_base = dm.basis_geg_trunk[0];
    EXPECT_EQ(model::supply_kind(trunk_base), model::SupplyKind::currents_in_kA);
    EXPECT_DOUBLE_EQ(trunk_base.kortsluitvermogen_voeding_min, ik_voeding);
    EXPECT_DOUBLE_EQ(trunk_base.RX, rx);
    EXPECT_NEAR(first_point(), own, 1e-9 * own);
}

} // namespace
} // namespace velmo::trunk::fixtures
