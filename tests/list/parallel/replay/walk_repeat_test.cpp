// A network run does not walk the second of a lowest board's two walks in passes 2 and 3 where
// it would write what is already there, and its output walks take the sizings of pass 3 where
// their input is the same: every result of the run (every field of every row's
// records, the board maxima, the counters, the messages, the result text and the export rows) is
// the one the run gives with every walk walked, on one thread and on eight; with the check on,
// every walk not walked is walked anyway and compared.
#include "list/parallel/parallel_walk_fixture.h"

#include "list/network/list_walk_repeat.h"
#include "list/overviews/three_level_network.h"
#include "engineering/transformer_coupling.h"
#include "model/record_fields.h"

#include <cstring>

namespace velmo::list {
namespace {

using namespace parallel_fixture;

// The run's outcome with what only a network run keeps beside it: the maxima of the main board
// and of each first-level board, and the run's sums.
struct NetworkOutcome {
    Outcome run;
    std::array<WalkResults, 151> laag{};
    WalkResults hoofdkast;
    RunTotals totalen;
    int zonder_prijs = 0;
    std::set<int> mislukt;
    WalkHerhalingTelling telling;
    QStringList statuses;
};

bool same_bits(const WalkResults &a, const WalkResults &b)
{
    const double da[] = {a.uitkomst_1, a.uitkomst_2, a.uitkomst_3, a.uitkomst_4, a.uitkomst_5, a.uitkomst_6, a.uitkomst_7, a.uitkomst_10};
    const double db[] = {b.uitkomst_1, b.uitkomst_2, b.uitkomst_3, b.uitkomst_4, b.uitkomst_5, b.uitkomst_6, b.uitkomst_7, b.uitkomst_10};
    return std::memcmp(da, db, sizeof da) == 0 && a.uitkomst_8 == b.uitkomst_8 && a.uitkomst_9 == b.uitkomst_9
        && a.uitkomst_11 == b.uitkomst_11 && a.uitkomst_12 == b.uitkomst_12 && a.uitkomst_13 == b.uitkomst_13;
}

class WalkRepeatSmall : public ParallelWalk {
protected:
    void SetUp() override
    {
        ParallelWalk::SetUp();
        zet_walk_herhaling_afwijking([this](const QString &d) { differences << d; });
    }
    void TearDown() override
    {
        walk_herhaling_standaard();
        zet_walk_herhaling_afwijking({});
        ParallelWalk::TearDown();
    }

    NetworkOutcome network(bool skip, int threads, bool check = false, const QString &stop_at = {},
                           std::function<void(int)> status_hook = {})
    {
        zet_walk_herhaling(skip);
        zet_walk_herhaling_controle(check);
        walk_herhaling_telling_wissen();
        NetworkOutcome o;
        // Every status text in order: a walk not walked shows its step as a walk does.
        const auto hook = [&o, status_hook](int n) {
            if (const auto *user = dynamic_cast<const RecordingUser *>(&platform::interaction()))
                o.statuses << user->status;
            if (status_hook)
                status_hook(n);
        };
        o.run = run(false, threads, stop_at, false, hook);
        const ListZudedRun &z = list_zuded_run();
        o.laag = z.laag_maxima;
        o.hoofdkast = z.hoofdkast_maxima;
        o.totalen = z.totalen;
        o.zonder_prijs = z.eenvelmoprijs_konnietwordenberekend;
        o.mislukt = z.mislukte_regels;
        o.telling = walk_herhaling_telling();
        return o;
    }

    static void expect_same(const NetworkOutcome &walked, const NetworkOutcome &skipped)
    {
        expect_equal(walked.run, skipped.run);
        EXPECT_TRUE(same_bits(walked.hoofdkast, skipped.hoofdkast));
        for (std::size_t i = 0; i < walked.laag.size(); ++i)
            EXPECT_TRUE(same_bits(walked.laag[i], skipped.laag[i])) << "first-level board " << i;
        EXPECT_EQ(std::memcmp(&walked.totalen, &skipped.totalen, sizeof(RunTotals)), 0);
        EXPECT_EQ(walked.zonder_prijs, skipped.zonder_prijs);
        EXPECT_EQ(walked.mislukt, skipped.mislukt);
        EXPECT_EQ(walked.statuses, skipped.statuses);
    }

    QStringList differences;
};

class WalkRepeatRun : public WalkRepeatSmall {
protected:
    void SetUp() override
    {
        WalkRepeatSmall::SetUp();
        bench::fill_three_level_list();
        // Fed straight from the 25 kA source: a supply zuded of its own for the 2000 rows would
        // need a device above what thermal selectivity lets it take, and the run would end there.
        model::project_globals().lijst_supplyvelmo_aanwezig = false;
    }
};

// The benchmark's list: pass 3's second walk of every lowest board meets what its first left and
// is not walked.
TEST_F(WalkRepeatRun, TheBenchmarksThreeLevelListIsTheSameWithAndWithoutTheSkip)
{
    const NetworkOutcome walked = network(false, 1);
    ASSERT_FALSE(walked.run.stopped) << walked.run.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(walked.telling.overgeslagen, 0);
    const NetworkOutcome skipped = network(true, 1);
    EXPECT_GE(skipped.telling.overgeslagen, 100) << "a walk of every lowest board at least";
    expect_same(walked, skipped);
    const NetworkOutcome eight = network(true, 8);
    EXPECT_EQ(eight.telling.overgeslagen, skipped.telling.overgeslagen);
    expect_same(walked, eight);
}

// The output walk of every lowest and first-level board takes the sizings of its walk of pass 3:
// the run is the one with every row sized, on one thread and on eight, and the check finds no
// difference.
TEST_F(WalkRepeatRun, TheOutputWalksTakeTheSizingsOfPassThree)
{
    zet_uitvoer_herhaling(false);
    const NetworkOutcome sized = network(true, 1);
    ASSERT_FALSE(sized.run.stopped) << sized.run.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(sized.telling.uitvoer_overgenomen, 0);
    zet_uitvoer_herhaling(true);
    const NetworkOutcome taken = network(true, 1);
    EXPECT_EQ(taken.telling.uitvoer_overgenomen, bench::lowest_boards + bench::first_level_boards);
    EXPECT_GE(taken.telling.maten_overgenomen, 1650) << "nearly every row of the lowest and first-level boards";
    expect_same(sized, taken);
    const NetworkOutcome eight = network(true, 8);
    EXPECT_EQ(eight.telling.uitvoer_overgenomen, bench::lowest_boards + bench::first_level_boards);
    expect_same(sized, eight);
    const NetworkOutcome checked = network(true, 8, true);
    EXPECT_EQ(checked.telling.maten_gecontroleerd, taken.telling.maten_overgenomen);
    EXPECT_EQ(checked.telling.maten_overgenomen, 0);
    EXPECT_TRUE(differences.isEmpty()) << differences.join(QLatin1Char('\n')).toStdString();
    expect_same(sized, checked);
}

// With the check on, each walk that would not be walked is walked and compared with what not
// walking it leaves: no difference, and the run is the same.
TEST_F(WalkRepeatRun, TheCheckWalksEverySkippedWalkAndFindsNoDifference)
{
    const NetworkOutcome skipped = network(true, 1);
    const NetworkOutcome checked = network(true, 1, true);
    EXPECT_EQ(checked.telling.gecontroleerd, skipped.telling.overgeslagen);
    EXPECT_EQ(checked.telling.overgeslagen, 0);
    EXPECT_TRUE(differences.isEmpty()) << differences.join(QLatin1Char('\n')).toStdString();
    expect_same(checked, skipped);
}

// A row that cannot be sized fails alone (its overrun message answered with Go on): every walk
// of its board raises the message again, so its second walks are walked, and the run is the
// same. With Stop the run ends at that row, the same with and without the skip. One such row
// is on a lowest board, one on a first-level board.
TEST_F(WalkRepeatRun, AWalkWithAFailingRowIsWalked)
{
    model::list_table().cells[700][kolom::kw] = QStringLiteral("4000");
    const QString vermogen_667 = model::list_table().cells[667][kolom::kw];
    model::list_table().cells[667][kolom::kw] = QStringLiteral("4000");
    const NetworkOutcome walked = network(false, 1);
    ASSERT_FALSE(walked.mislukt.empty());
    const NetworkOutcome checked = network(true, 1, true);
    EXPECT_GT(checked.telling.gecontroleerd, 0) << "the other boards' second walks";
    EXPECT_GT(checked.telling.maten_gecontroleerd, 0) << "the other boards' output walks";
    EXPECT_TRUE(differences.isEmpty()) << differences.join(QLatin1Char('\n')).toStdString();
    expect_same(walked, checked);
    // The failing rows' boards keep no sizings: their output walks size every row.
    const NetworkOutcome eight = network(true, 8);
    EXPECT_EQ(eight.telling.uitvoer_overgenomen, bench::lowest_boards - 1 + bench::first_level_boards - 1);
    expect_same(walked, eight);

    // A notice is asked once a run, at the first row that raises it.
    model::list_table().cells[667][kolom::kw] = vermogen_667;
    const NetworkOutcome stopped = network(false, 1, false, QStringLiteral("P-700"));
    ASSERT_TRUE(stopped.run.stopped);
    expect_same(stopped, network(true, 8, false, QStringLiteral("P-700")));
}

// SB1 far from DB1 and DB1 far from MCC1: behind the cables of the passes after the first, the
// smallest fault current at SB1 asks a larger supply cable than pass 1 chose, so SB1's second
// walk of pass 2 meets another supply cable than its first; the run is the one walked.
TEST_F(WalkRepeatSmall, ASupplyCableThatPassTwoEnlargesGivesTheSameRun)
{
    boards(3);
    model::list_table().cells[4][kolom::lengte] = QStringLiteral("180");
    model::list_table().cells[7][kolom::lengte] = QStringLiteral("220");
    int eerste_doorsnede = -1;
    const auto at_pass_2 = [&](int) {
        const auto *user = dynamic_cast<const RecordingUser *>(&platform::interaction());
        if (eerste_doorsnede < 0 && user && user->status.contains(QStringLiteral("(5/11)")))
            eerste_doorsnede = std::as_const(model::data_model()).zlk_grid[7].doorsnedenr;
    };
    const NetworkOutcome walked = network(false, 1, false, {}, at_pass_2);
    ASSERT_FALSE(walked.run.stopped) << walked.run.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(eerste_doorsnede, 1);
    ASSERT_NE(std::as_const(*walked.run.after).zlk_grid[7].doorsnedenr, eerste_doorsnede)
        << "pass 2 sizes SB1's supply cable anew";
    const NetworkOutcome checked = network(true, 1, true);
    EXPECT_TRUE(differences.isEmpty()) << differences.join(QLatin1Char('\n')).toStdString();
    expect_same(walked, checked);
    expect_same(walked, network(true, 1));
    expect_same(walked, network(true, 8));
}

// Every kind of row on the three levels, the lowest board SB1 among them: each sizing its output
// walk takes is sized anyway by the check and found the same, and the run is the one with every
// row sized, on one thread and on eight.
TEST_F(WalkRepeatSmall, EveryKindOfRowGivesTheSameRun)
{
    boards(3);
    every_kind();
    const NetworkOutcome sized = network(false, 1);
    ASSERT_FALSE(sized.run.stopped) << sized.run.messages.join(QLatin1Char('\n')).toStdString();
    const NetworkOutcome checked = network(true, 1, true);
    EXPECT_GT(checked.telling.maten_gecontroleerd, 0);
    EXPECT_TRUE(differences.isEmpty()) << differences.join(QLatin1Char('\n')).toStdString();
    expect_same(sized, checked);
    const NetworkOutcome taken = network(true, 1);
    EXPECT_EQ(taken.telling.maten_overgenomen, checked.telling.maten_gecontroleerd);
    expect_same(sized, taken);
    expect_same(sized, network(true, 8));
}

// Fed by the coupled station, whose calculation writes the boards' supply rows between the
// walks: every walk is walked and the run is the one without the skip.
TEST_F(WalkRepeatSmall, WithTheStationCoupledEveryWalkIsWalked)
{
    boards(3);
    ASSERT_TRUE(fixtures::couple_the_station(200));
    const NetworkOutcome walked = network(false, 1);
    ASSERT_FALSE(walked.run.stopped) << walked.run.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(walked.run.text.isEmpty());
    const NetworkOutcome skipped = network(true, 8, true);
    EXPECT_EQ(skipped.telling.overgeslagen + skipped.telling.gecontroleerd, 0);
    EXPECT_EQ(skipped.telling.maten_overgenomen + skipped.telling.maten_gecontroleerd, 0);
    expect_same(walked, skipped);
    engineering::do_verbonden_afzetten(5, model::SupplyKind::currents_in_kA, 0);
}

// Records are compared through their field tables: every byte of each record it compares,
// and of the records within it, is some field's, but for padding, so that no member can differ
// unseen.
void expect_fields_cover(const model::RecordDescriptor &d, const void *record, const QString &name)
{
    const char *begin = static_cast<const char *>(record);
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (const model::FieldDescriptor &f : d.fields) {
        auto *first = static_cast<const char *>(f.first_element(const_cast<void *>(record)));
        spans.emplace_back(std::size_t(first - begin), f.element_size * std::size_t(f.element_count()));
        if (f.type == model::FieldType::Record) {
            EXPECT_EQ(f.nested().size, f.element_size) << name.toStdString() << '.' << f.name;
            expect_fields_cover(f.nested(), first, name + QLatin1Char('.') + QString::fromLatin1(f.name));
        }
    }
    std::sort(spans.begin(), spans.end());
    std::size_t covered = 0;
    for (const auto &[offset, size] : spans) {
        EXPECT_LT(offset, covered + alignof(std::max_align_t))
            << name.toStdString() << ": bytes " << covered << " to " << offset << " belong to no field";
        covered = std::max(covered, offset + size);
    }
    EXPECT_LT(d.size, covered + alignof(std::max_align_t)) << name.toStdString() << ": its end belongs to no field";
}

template <class R>
void expect_fields_cover(const char *name)
{
    const auto record = std::make_unique<R>();
    EXPECT_EQ(model::describe<R>().size, sizeof(R)) << name;
    expect_fields_cover(model::describe<R>(), record.get(), QString::fromLatin1(name));
}

TEST(WalkRepeatKey, TheFieldTablesCoverEveryRecordTheSkipCompares)
{
    expect_fields_cover<model::lijst1>("lijst1");
    expect_fields_cover<model::lijst2>("lijst2");
    expect_fields_cover<model::lijst5>("lijst5");
    expect_fields_cover<model::lijst31>("lijst31");
    expect_fields_cover<model::lijst55>("lijst55");
}

}  // namespace
}  // namespace velmo::list
