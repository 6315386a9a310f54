#pragma once
// The parallel walk's comparisons: a list run on one thread against the same run on several,
// with the messages a recording user answers, the run's texts, its records and every field of
// every record.
#include "list/sizing/list_network_run_fixture.h"

#include "engineering/transformer_coupling.h"
#include "files/project_writer.h"
#include "list/calculation/list_calculation.h"
#include "list/calculation/list_calculation_run.h"
#include "list/walk/list_parallel_walk.h"
#include "list/overviews/three_level_network.h"
#include "list/run/list_parallel_rows.h"
#include "model/field_descriptor.h"
#include "model/project_globals.h"
#include "model/record_fields.h"
#include "platform/settings_store.h"
#include "platform/worker_scope.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/settings_access.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace velmo::list::parallel_fixture {

using fixtures::ListRowSizing;

// Answers every message with its focused button, or Stop when its texts name `stop_at`, and
// keeps the messages in order. A notice whose row puts its focus on "niet meer tonen" gets that
// answer, which Enter gave before it stopped being a box's default, so that a test's later runs
// are as quiet as its first left them.
class RecordingUser final : public platform::UserInteraction {
public:
    int show_message(const platform::MessageRequest &request) override
    {
        const QString text = request.context + QLatin1Char('|') + request.line1 + QLatin1Char('|') + request.line2;
        messages << text;
        if (!stop_at.isEmpty() && text.contains(stop_at))
            return platform::ResultThird;
        if (const services::CatalogueRow *row = services::catalogue_row(request.key);
            row && row->focus >= 1 && row->focus <= 3 && services::silences_for_good(row->cells[0][1 + row->focus])) {
            static const int results[3] = {platform::ResultFirst, platform::ResultSecond, platform::ResultThird};
            return results[row->focus - 1];
        }
        return platform::silent_interaction().show_message(request);
    }
    std::optional<QString> choose_file(const platform::FileChoice &) override { return std::nullopt; }
    void set_progress(int, platform::ProgressState state) override { error_states += state == platform::ProgressState::Error; }
    void set_busy(bool) override {}
    void set_status(const QString &text) override
    {
        status = text;
        ++statuses;
        if (on_status)
            on_status(statuses);
    }

    QStringList messages;
    QString stop_at, status;
    int statuses = 0, error_states = 0;
    std::function<void(int)> on_status;
};

struct Outcome : fixtures::RunTexts {
    QStringList messages, records;
    // The main board's, every first-level board's and the last walk's maxima, the power check's
    // sums, the phases' totals and the rows that could not be sized, as the run left them.
    QStringList maxima;
    QString status;
    double largest_ik = 0;
    int largest_ik_row = 0;
    std::shared_ptr<const model::DataModel> after;  // every record as the run left it
};

// Every field of the supply's records and of the five records of every row of the list, the
// rows after a stop included (a row the walk in order never reached keeps what it had), every
// point of the short-circuit working curve the rows' sizings leave, and the run's outputs.
inline void expect_equal(const Outcome &one, const Outcome &many)
{
    const QStringList diff = fixtures::record_differences(*one.after, *many.after);
    EXPECT_TRUE(diff.isEmpty()) << diff.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    const QStringList curve = fixtures::record_differences("kortsluitstroom_0_5sec", one.after->kortsluitstroom_0_5sec,
                                                           many.after->kortsluitstroom_0_5sec);
    EXPECT_TRUE(curve.isEmpty()) << curve.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(one.text, many.text);
    EXPECT_EQ(one.export_rows, many.export_rows);
    EXPECT_EQ(one.messages, many.messages);
    EXPECT_EQ(one.cells, many.cells);
    EXPECT_EQ(one.records, many.records);
    EXPECT_EQ(one.maxima, many.maxima);
    EXPECT_EQ(one.status, many.status);
    EXPECT_EQ(one.search_word, many.search_word);
    EXPECT_EQ(one.stopped, many.stopped);
    EXPECT_EQ(one.largest_ik, many.largest_ik);
    EXPECT_EQ(one.largest_ik_row, many.largest_ik_row);
}

// Every value of the maxima a network run merges per board, of its sums and totals, exactly.
inline QStringList maxima_of_the_run(const ListZudedRun &z)
{
    const auto n = [](double v) { return QString::number(v, 'g', 17); };
    const auto set = [&](const char *name, const WalkResults &u) {
        return QString::fromLatin1(name) + QLatin1Char(' ')
            + QStringList{n(u.uitkomst_1), n(u.uitkomst_2), n(u.uitkomst_3), n(u.uitkomst_4), n(u.uitkomst_5),
                          n(u.uitkomst_6), n(u.uitkomst_7), QString::number(u.uitkomst_8), QString::number(u.uitkomst_9),
                          n(u.uitkomst_10), QString::number(u.uitkomst_11), QString::number(u.uitkomst_12),
                          QString::number(u.uitkomst_13)}
                  .join(QLatin1Char(' '));
    };
    QStringList out{set("main board", z.hoofdkast_maxima), set("last walk", z.walk_maxima)};
    for (std::size_t i = 0; i < z.laag_maxima.size(); ++i)
        out << set("level", z.laag_maxima[i]) + QLatin1Char(' ') + QString::number(i);
    const RunTotals &t = z.totalen;
    out << QStringList{n(t.kW), n(t.kVA), n(t.kW_harmonischen), n(t.kW_PV), n(t.kVA_PV), n(t.kW_UPS), n(t.kVA_UPS),
                       n(t.cosphi)}
               .join(QLatin1Char(' '));
    const ListTotals &p = z.printer_velmo_totaal;
    out << QStringList{n(p.lengte), n(p.stroomtotaal_gelijktijdig_klemmen), n(p.kWtotaal_gelijktijdig_klemmen),
                       n(p.kWtotaal_gelijktijdig_klemmen_L1), n(p.kWtotaal_gelijktijdig_klemmen_L2),
                       n(p.kWtotaal_gelijktijdig_klemmen_L3), n(p.kWhtotaal_gelijktijdig_klemmen),
                       n(p.kVArtotaal_gelijktijdig_klemmen)}
               .join(QLatin1Char(' '));
    QStringList failed;
    for (int r : z.mislukte_regels)
        failed << QString::number(r);
    out << QStringLiteral("failed ") + failed.join(QLatin1Char(','));
    return out;
}

class ParallelWalk : public fixtures::ListNetworkRun {
protected:
    // Parameter set 3 as set 1, under its own description.
    static void set_3_from_set_1(const QString &description)
    {
        model::DataModel &dm = model::data_model();
        dm.basis_geg_paramset[3] = std::as_const(dm.basis_geg_paramset)[1];
        dm.zlk_paramset[3] = std::as_const(dm.zlk_paramset)[1];
        dm.zlk_paramset_r2[3] = std::as_const(dm.zlk_paramset_r2)[1];
        dm.schakeling_paramset[3] = std::as_const(dm.schakeling_paramset)[1];
        dm.schakeling_paramset_r2[3] = std::as_const(dm.schakeling_paramset_r2)[1];
        dm.tabel_paramsets_omschr[3] = description;
    }
    // Beside the motors of boards(3): soft starters, converters in, beside and at the drive, a
    // converter and a soft starter each feeding two motors, solar inverters and generators (on
    // parameter set 3, which holds their power, power factor and reactance), then the other
    // kinds of row.
    void every_kind()
    {
        model::DataModel &dm = model::data_model();
        set_3_from_set_1(QStringLiteral("Generator"));
        dm.basis_geg_paramset[3].generatorXd = 0.2;
        dm.basis_geg_paramset[3].kW = 100;
        dm.basis_geg_paramset[3].cosphi = 0.85;
        row(10, "P-31", "SS", "30", on_board("MCC1", "60"));
        row(11, "P-32", "FC", "22", on_board("MCC1", "40"));
        row(12, "P-33", "FC1", "22", on_board("DB1", "40"));
        row(13, "P-34", "FC2", "15", on_board("SB1", "35"));
        row(14, "S-1", "PV", "30", on_board("MCC1", "70"));
        row(15, "S-2", "PV", "12", on_board("SB1", "30"));
        row(16, "G-1", "G", "100", {{kolom::lengte, QStringLiteral("30")}, {kolom::param, QStringLiteral("3")}});
        row(17, "FC-1", "FC4", "30", on_board("MCC1", "20"));
        row(18, "P-35", "FC5", "11", on_board("FC-1", "25"));
        row(19, "P-36", "FC5", "11", on_board("FC-1", "30"));
        row(20, "SS-1", "SS4", "30", on_board("DB1", "20"));
        row(21, "P-37", "SS5", "11", on_board("SS-1", "25"));
        row(22, "P-38", "SS5", "11", on_board("SS-1", "30"));
        // A second of each kind, so that two threads size the same kind at once.
        row(23, "P-41", "SS", "18.5", on_board("SB1", "45"));
        row(24, "P-42", "FC", "7.5", on_board("DB1", "30"));
        row(25, "P-43", "FC1", "11", on_board("MCC1", "55"));
        row(26, "P-44", "FC2", "30", on_board("MCC1", "80"));
        row(27, "G-2", "G", "100", {{kolom::lengte, QStringLiteral("15")}, {kolom::param, QStringLiteral("3")}});
        // The other kinds a list holds: star-delta, two-speed and reversing motors, feeders
        // with inrush, switchable and without protection, a reserve, and transformer feeders
        // (one of its own, one feeding two loads).
        row(28, "P-45", "SD", "55", on_board("MCC1", "90"));
        row(29, "P-46", "D2S", "7.5", on_board("DB1", "25"));
        row(30, "P-47", "REV", "4", on_board("SB1", "20"));
        row(31, "H-1", "L", "20", on_board("MCC1", "30"));
        row(32, "H-2", "X", "9", on_board("DB1", "30"));
        row(33, "H-3", "V1", "5", on_board("SB1", "15"));
        row(34, "R-1", "R", "10", on_board("MCC1", "10"));
        row(35, "T-1", "T", "16", on_board("MCC1", "25"));
        row(36, "TR1", "T4", "30", on_board("DB1", "20"));
        row(37, "L-1", "T5", "11", on_board("TR1", "15"));
        row(38, "L-2", "T5", "7.5", on_board("TR1", "20"));
    }

    // The run as the list window starts it: on its worker, this thread answering until it ends.
    static void run_on_the_worker(bool list_mode)
    {
        installeer_velmolijst_run_vensters({.vensters = {.knoppen = [](bool, bool) {},
                                                         .resultaat_gereed_zetten = [](int) {},
                                                         .resultaat_tonen = [] {}},
                                            .voortgang_tonen = [](bool) {},
                                            .voortgang = [](int) {},
                                            .stap = [](const QString &) {},
                                            .klaar = [] {}});
        EXPECT_TRUE(start_velmolijst_berekening(list_mode, true));
        // Never a measure of time: the deadline only keeps a broken run from hanging the test.
        const QDeadlineTimer deadline(std::chrono::minutes(5));
        while (velmolijst_run_loopt() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(velmolijst_run_loopt());
        installeer_velmolijst_run_vensters({});
        installeer_velmolijst_vensters({.knoppen = {}, .resultaat_gereed_zetten = [](int) {}, .resultaat_tonen = [] {}});
    }

    // One run from the list as it stands now, on `threads` threads. The table and the records
    // the run changes are put back afterwards, so that the next run starts from the same list.
    // `background`: as the list window starts it, on its worker, with this thread answering;
    // `status_hook` sees every status text the run shows.
    static Outcome run(bool list_mode, int threads, const QString &stop_at = {}, bool background = false,
                       std::function<void(int)> status_hook = {})
    {
        fixtures::RunPutBack put_back;
        zet_velmolijst_rekendraden(threads);
        // Every walk of these small lists goes to the pool.
        zet_velmolijst_pool_vanaf(1);
        RecordingUser user;
        user.stop_at = stop_at;
        user.on_status = std::move(status_hook);
        platform::UserInteraction *previous = platform::install_interaction(&user);
        if (background) {
            run_on_the_worker(list_mode);
        } else {
            bereken_velmolijst(list_mode, true);
        }
        platform::install_interaction(previous);
        zet_velmolijst_rekendraden(1);
        zet_velmolijst_pool_vanaf(64);

        Outcome o;
        static_cast<fixtures::RunTexts &>(o) = fixtures::run_texts();
        const ListZudedRun &z = list_zuded_run();
        o.messages = user.messages;
        const model::DataModel &dm = model::data_model();
        for (int r = 1; r <= model::program_state().stringgrid_regels_aantal; ++r) {
            const auto n = [](double v) { return QString::number(v, 'g', 17); };
            o.records << n(std::as_const(dm.basis_geg_grid)[r].nom_stroom) + QLatin1Char(' ')
                    + n(std::as_const(dm.basis_geg_grid)[r].kortsluitstroom_max) + QLatin1Char(' ')
                    + QString::number(std::as_const(dm.zlk_grid)[r].doorsnedenr) + QLatin1Char('x')
                    + QString::number(std::as_const(dm.zlk_grid)[r].parallel) + QLatin1Char(' ')
                    + n(std::as_const(dm.zlk_grid)[r].du_over_velmo) + QLatin1Char(' ')
                    + n(std::as_const(dm.schakeling_grid)[r].zekering);
        }
        o.maxima = maxima_of_the_run(z);
        o.status = user.status;
        o.largest_ik = z.velmolijst_grootste_kortsluitstroom_list_grid;
        o.largest_ik_row = z.velmolijst_grootste_kortsluitstroom_list_grid_regel;
        o.after = model::clone_data_model(model::data_model());
        return o;
    }
};

}  // namespace velmo::list::parallel_fixture
