// A list row whose parameter set leaves the final circuit open is one by its load and rating, as
// IEC 60364-4-41 411.3.2.2 (Table 41.1) holds final circuits to their disconnection time: up to
// 63 A with socket-outlets (a plain feeder may serve them), up to 32 A supplying fixed equipment
// (a luminaire feeder, a motor); above those, and for a set whose "no" the user chose, the
// distribution circuits' 5 s (TN) holds.
#include "list/sizing/list_sizing_fixture.h"

#include "engineering/final_circuit.h"

namespace velmo::list {
namespace {

class ListFinalCircuit : public fixtures::ListRowSizing {
protected:
    // A row of parameter set 1 (a gG fuse, TN, touch safety by the standard) at `volt` V.
    void load(int r, const char *tag, const char *typical, const char *kw, const char *volt, const char *phases)
    {
        row(r, tag, typical, kw,
            {{kolom::spanning, QString::fromLatin1(volt)}, {kolom::fasen, QString::fromLatin1(phases)}, {kolom::opties, QStringLiteral("0")}});
    }
};

// Table 41.1, TN, U0 230 V: 0.4 s for a final circuit (the touch-voltage curve may only shorten
// it); 5 s for a distribution circuit. The feeders' ratings come from their design current:
// 2.7 kW at 230 V and cos φ 0.85 is 13.8 A on 16 A; 18 and 20 kW at 400 V are 30.6 and 34.0 A on
// 32 and 40 A.
TEST_F(ListFinalCircuit, ASocketOrFixedLoadIsHeldToTheFinalCircuitsTimeUpToItsRating)
{
    const struct {
        const char *tag, *typical, *kw, *volt, *phases;
        double rating;
        int final_circuit;
    } cases[] = {
        {"K-1", "V", "2.7", "230", "1", 16, engineering::eindgroep_los},
        {"K-2", "V", "35", "400", "3", 63, engineering::eindgroep_los},
        {"L-1", "L", "18", "400", "3", 32, engineering::eindgroep_vast},
        {"L-2", "L", "20", "400", "3", 40, engineering::eindgroep_niet},
        {"N-1", "N", "10", "400", "3", 20, engineering::eindgroep_niet},
    };
    int r = 0;
    for (const auto &c : cases)
        load(++r, c.tag, c.typical, c.kw, c.volt, c.phases);
    size_list();
    r = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        ++r;
        EXPECT_DOUBLE_EQ(device(r).zekering, c.rating);
        EXPECT_EQ(device(r).is_eindgroep, c.final_circuit);
        const double t = device(r).aanraak_veilig_toegestanetijd_berekend;
        if (c.final_circuit == engineering::eindgroep_niet) {
            EXPECT_DOUBLE_EQ(t, 5.0);
        } else {
            EXPECT_GT(t, 0);
            EXPECT_LE(t, 0.4);
        }
    }
}

// The user's own "no" in the set (picked in its box, also where it showed no before) is kept: the
// socket row takes the distribution circuits' 5 s; the set's "yes" of fixed equipment is kept
// too, and holds a 16 A socket row to the final circuits' time.
TEST_F(ListFinalCircuit, TheSetsOwnAnswerIsKept)
{
    model::lijst5 &set = model::data_model().schakeling_paramset[1];
    set.is_eindgroep_opgegeven = true;
    load(1, "K-1", "V", "2.7", "230", "1");
    size_list();
    EXPECT_EQ(device(1).is_eindgroep, engineering::eindgroep_niet);
    EXPECT_DOUBLE_EQ(device(1).aanraak_veilig_toegestanetijd_berekend, 5.0);

    set.is_eindgroep = engineering::eindgroep_vast;
    {
        // The set's own "yes" on a small feeder: the tip that a distribution circuit is better off
        // without it, which a row the load decided does not get.
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("You have set that the zuded concerns a terminal group"));
        ListWalk w = list_walk();
        lees_script(w);
        user.verify_done();
    }
    EXPECT_EQ(device(1).is_eindgroep, engineering::eindgroep_vast);
    EXPECT_LE(device(1).aanraak_veilig_toegestanetijd_berekend, 0.4);
}

// The supply row of a sub-distributor feeds a board, whatever its rating: no final circuit.
TEST_F(ListFinalCircuit, ASubDistributorsSupplyRowIsNone)
{
    load(1, "DB1", "V", "5", "400", "3");
    load(2, "K-1", "V", "2.7", "230", "1");
    load(3, "K-2", "V", "2.7", "230", "1");
    cell(2, kolom::kast) = QStringLiteral("DB1");
    calculate_recording(true);
    ASSERT_FALSE(stopped());
    EXPECT_EQ(device(1).is_eindgroep, engineering::eindgroep_niet);
    EXPECT_DOUBLE_EQ(device(1).aanraak_veilig_toegestanetijd_berekend, 5.0);
    EXPECT_EQ(device(2).is_eindgroep, engineering::eindgroep_los);
    EXPECT_EQ(device(3).is_eindgroep, engineering::eindgroep_los);
}

} // namespace
} // namespace velmo::list
