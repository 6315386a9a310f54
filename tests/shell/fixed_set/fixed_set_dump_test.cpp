// A fixed set of projects through every module whose records and printed texts are held against
// a stored reference (shell/fixed_set/fixed_set_reference.h): a change of the engine's structure
// leaves every result as it was, and a result that moves fails until it is recorded again.
// VELMO_FIXED_SET_DUMP names a file that each case's dump is appended to besides.
#include "trunk/trunk_fixture.h"
#include "list/sizing/list_sizing_fixture.h"
#include "transformer/station_fixture.h"
#include "pv/pv_fixture.h"
#include "shell/fixed_set/fixed_set_reference.h"

#include "engineering/arc_flash_side.h"
#include "engineering/generator_impedance.h"
#include "engineering/transformer_coupling.h"
#include "model/field_descriptor.h"
#include "model/operating_states.h"
#include "model/record_fields.h"
#include "support/equal_units_station.h"
#include "support/station_generator.h"
#include "transformer/bereken_transformator.h"
#include "model/transformers_in_service.h"
#include "print/arc_flash_section.h"
#include "services/report_printer.h"
#include "trunk/dc_trunk.h"
#include "trunk/keeping_printer.h"
#include "trunk/trunk_calculate.h"
#include "trunk/trunk_print.h"
#include "trunk/trunk_result.h"
#include "zuded/bereken_afgaande_velmo.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace velmo::test {
namespace {

// The dump of the case running.
QString &dump_text()
{
    // One text for the whole test program: a fixture's SetUp empties it, each Dump adds a section
    // to it, and finish_dump reads it in TearDown.
    static QString text;
    return text;
}

// Called from each fixture's SetUp. Without it the sections of the case that ran before would
// still stand in front of this one's and move every line.
void start_dump() { dump_text().clear(); }

// The case's dump held against its reference, and appended to VELMO_FIXED_SET_DUMP's file when
// that is set.
void finish_dump()
{
    // The name comes from the running test, as in "StationSet.Stations", and is also the name of
    // the reference file. Renaming a suite or a case therefore leaves it without its reference. It
    // has to be called while a test is current, which TearDown still is.
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromLatin1(info->test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(info->name());
    // Held before the extra file is written. A difference is recorded as a failure and the
    // function goes on, so the extra file gets the dump of a failing case too.
    hold_fixed_set_reference(name, dump_text());
    const QString extra = qEnvironmentVariable("VELMO_FIXED_SET_DUMP");
    if (!extra.isEmpty()) {
        QFile file(extra);
        // Append keeps what earlier cases, and earlier runs, put in the file. A file that does not
        // open is passed over and does not change the case's outcome.
        if (file.open(QIODevice::Append | QIODevice::Text))
            file.write(dump_text().toUtf8());
    }
}

// Writes one "name=value" line per element, in the descriptor's order. `rec` must point to a
// record of the type that `d` describes, as the fields are read through an untyped pointer. A
// nested record is walked by calling itself with the longer name as prefix, so a field f of a
// record r inside "trunk" comes out as "trunk.r.f=".
void dump_record(QTextStream &out, const QString &prefix, const model::RecordDescriptor &d, const void *rec)
{
    for (const model::FieldDescriptor &f : d.fields) {
        for (int i = 0; i < f.element_count(); ++i) {
            // The index is added only for a field of more than one element and counts from 0, so
            // the unused element 0 of an array filled from 1 is in the dump as well.
            const QString name = prefix + QLatin1Char('.') + QString::fromLatin1(f.name)
                                 + (f.element_count() > 1 ? QStringLiteral("[%1]").arg(i) : QString());
            if (f.type == model::FieldType::Record)
                dump_record(out, name, f.nested(), f.element(rec, i));
            else
                out << name << '=' << model::element_text(f, rec, i) << '\n';
        }
    }
}

// One titled section of the case's dump. The sections follow each other in the shared text in the
// order in which the Dumps are made, and the comparison goes by position, so the order of the runs
// and of the calls on a Dump is part of the reference.
class Dump {
public:
    explicit Dump(const QString &title) : out_(&dump_text(), QIODevice::WriteOnly | QIODevice::Append)
    {
        out_ << "=== " << title << '\n';
    }
    // The descriptor is chosen by the argument's type, which keeps it and the untyped pointer
    // handed to dump_record in step. A type can be dumped once model::describe exists for it.
    template <class R>
    void record(const char *name, const R &r)
    {
        dump_record(out_, QString::fromLatin1(name), model::describe<R>(), &r);
    }
    // A page head's time of printing is left out: it is the one text that moves from run to run.
    void texts(const char *name, const QStringList &t)
    {
        // The label is captured and put back, so "PRINTDATE/TIME : 12:30" becomes "PRINTDATE/TIME
        // : -" and a head that loses its label still shows as moved. It is static so that the
        // pattern is built once for all texts.
        static const QRegularExpression print_time(QStringLiteral("(PRINTDATE/TIME\\s*:).*$"));
        for (const QString &s : t)
            out_ << name << ": " << QString(s).replace(print_time, QStringLiteral("\\1 -")) << '\n';
    }
    void line(const QString &s) { out_ << s << '\n'; }
    void globals()
    {
        const model::ProjectGlobals &g = model::project_globals();
        // Seventeen significant digits are enough to tell any two doubles apart, so even a change
        // in the last bit of a result moves the line.
        const auto n = [](double v) { return QString::number(v, 'g', 17); };
        out_ << "MCC " << n(g.r_MS_trafo_generator_MCC_max) << ' ' << n(g.x_MS_trafo_generator_MCC_max) << ' '
             << n(g.r_MS_trafo_generator_MCC_min) << ' ' << n(g.x_MS_trafo_generator_MCC_min) << ' '
             << n(g.r_MS_trafo_generator_MCC_lus) << ' ' << n(g.x_MS_trafo_generator_MCC_lus) << '\n';
        {
            const model::OperatingState *st = nullptr;
            const model::OperatingStates &all = model::station_states();
            // The generators' state is looked up only when the state of all units is there too. If
            // either is missing, `st` stays null and a row of zeros is written, which keeps the
            // number of lines the same for every station.
            if (all.find(model::StateKind::all_units))
                st = all.find(model::StateKind::generators_alone);
            if (st)
                out_ << "GEN " << n(st->z_smallest.real()) << ' ' << n(st->z_smallest.imag()) << ' ' << n(st->z_loop.real())
                     << ' ' << n(st->z_loop.imag()) << ' ' << n(st->z_largest.real()) << ' ' << n(st->z_largest.imag()) << '\n';
            else
                out_ << "GEN 0 0 0 0 0 0\n";
        }
    }
    // Reads the model as the last calculation left it, so it has to come after
    // bereken_transformator. All generator slots are written, the empty ones too, so adding a
    // generator changes values and not the names of the lines.
    void station()
    {
        const model::DataModel &m = model::data_model();
        globals();
        record("rail", m.rail);
        record("trafo", m.basis_geg_trafo);
        record("zlk_trafo", m.zlk_trafo);
        record("s_trafo", m.schakeling_trafo);
        for (int i = 1; i <= model::max_generator; ++i) {
            // Slot 1 gives "gen1b", "gen1k" and "gen1s" for its three records. The temporary that
            // constData() points into lives until the record call has returned.
            const QByteArray n = QByteArray("gen") + QByteArray::number(i);
            record((n + "b").constData(), m.basis_geg_generator[i]);
            record((n + "k").constData(), m.zlk_generator[i]);
            record((n + "s").constData(), m.schakeling_generator[i]);
        }
        texts("report", transformer::fixtures::station_report_texts());
    }
    // The arc in front of the single zuded's device and at its end, with the board's operating
    // states as the arc takes them (their names apart, on lines of their own).
    void arc()
    {
        // Needs the single zuded calculated and still coupled: `b` and `s` are references into the
        // model, and both the board's states and the clearing times are worked out from them here.
        model::DataModel &m = model::data_model();
        const model::lijst1 &b = m.basis_geg_afgaand;
        const model::lijst5 &s = m.schakeling_afgaand;
        const auto n = [](double v) { return QString::number(v, 'g', 17); };
        for (const engineering::ArcOperatingState &st : print::vlamboog_bordtoestanden(b, s)) {
            out_ << "arc state name: " << st.name << '\n';
            out_ << "arc state " << n(st.bolted_current) << ' ' << n(st.motor_current) << '\n';
            for (const engineering::ArcSourceInState &src : st.sources)
                out_ << "arc source " << src.device << ' ' << n(src.z.real()) << ' ' << n(src.z.imag()) << ' '
                     << src.devices << ' ' << bool(src.clearing) << '\n';
        }
        // Done once for both sides, ahead of the loop. Within the loop each side is calculated
        // before its record, its part times and its decisions are read.
        engineering::vlamboog_zijden_van_berekening(b);
        for (int side = 1; side <= 2; ++side) {
            engineering::berekenen_vlamboog(side, b, s, print::vlamboog_afschakeltijd_van_zijde(side, b, s));
            record(side == 1 ? "arc1" : "arc2", m.vlamboog[side]);
            for (int part = 0; part <= 3; ++part) {
                out_ << "arc time " << side << ' ' << part << ' ' << n(engineering::arc_part_clearing_time(side, part)) << '\n';
                // A part without a decision writes no lines for it. A decision that comes or goes
                // therefore shifts what follows, and the comparison then reports the lines after
                // it as moved too.
                if (const std::optional<engineering::ArcPartDecision> d = engineering::arc_part_decision(side, part)) {
                    out_ << "arc decision name: " << d->state << '\n';
                    // A decision without a device time is written as -1, so the line keeps its
                    // number of values.
                    out_ << "arc decision " << d->device << ' ' << n(d->bolted_current) << ' ' << n(d->device_current)
                         << ' ' << n(d->device_time.value_or(-1)) << ' ' << d->within_cap << '\n';
                }
            }
        }
    }
    // Called after the calculation, with the same scope that was alive during it, since the
    // messages are kept by that scope.
    void messages(ScriptedScope &user)
    {
        for (const auto &msg : user->messages())
            out_ << "msg: " << msg.line1 << " | " << msg.line2 << '\n';
    }

private:
    QTextStream out_;
};

// A short form for the cases: with the last two arguments left out, both flags are passed on as
// false. Filling a slot again is how the cases replace its generator.
void generator(int i, int kva, double xd, bool netparallel = false, bool pv = false)
{
    generator_in_slot(i, kva, xd, netparallel, pv);
}

// Every case starts from one 630 station with generators switched on but all slots empty, and then
// changes the shared model step by step. The helpers calculate whatever the model holds at that
// moment and add a section to the dump. They assert nothing themselves: the check is the
// comparison in TearDown.
class StationSet : public transformer::fixtures::StationProject {
protected:
    void SetUp() override
    {
        StationProject::SetUp();
        start_dump();
        model::project_globals().trafoform_generator_is_actief = 1;
        model::project_globals().trafoform_gensub_is_actief = 0;
        model::lijst31 &rail = model::data_model().rail;
        // Slots count from 1. A rating of 0 is what marks a slot as empty, and the cases use the
        // same assignment later to take a generator out again.
        for (int i = 1; i <= model::max_generator; ++i) {
            rail.kVA_generator[i] = 0;
            rail.generator_is_emergency[i] = false;
            rail.Generator_is_pv[i] = false;
        }
        station({630, 4, 4600}, 10000, 500, 250);
    }
    void TearDown() override
    {
        // Comes before the base's TearDown, while the case's text and its test info are still in
        // place.
        finish_dump();
        StationProject::TearDown();
    }
    // The single zuded calculated as it stands, alone or coupled to the station, and its records.
    static void single_zuded_and_dump(const QString &title, bool coupled, bool globals)
    {
        model::DataModel &m = model::data_model();
        // The coupling is on for the calculation and for the dump, and is taken off at the end, so
        // the next run starts uncoupled. The first argument is the same in both calls: 1 here, 4
        // for the trunk and 5 for the list.
        if (coupled)
            engineering::do_verbonden_aanzetten(1, 0);
        ScriptedScope u;
        // The handler drops the text it is given. What the user was shown is held through the
        // "msg:" lines of the dump instead.
        u->set_failure_handler([](const QString &) {});
        const bool ok = zuded::Bereken_afgaande_velmo(false, QString(), false, false, false);
        Dump d(title);
        // The outcome is a line of the dump and not an assertion: a calculation that is refused is
        // a result like any other, and a change from ok=1 to ok=0 moves this line.
        d.line(QStringLiteral("ok=%1").arg(ok));
        d.messages(u);
        if (globals)
            d.globals();
        d.record("b", m.basis_geg_afgaand);
        d.record("k", m.zlk_afgaand);
        d.record("s", m.schakeling_afgaand);
        // Only after the records are written, so they show the coupled results.
        if (coupled)
            engineering::do_verbonden_afzetten(1, model::SupplyKind::currents_in_kA, 0);
    }
    void run_and_dump(const QString &title)
    {
        // Each run has a scope of its own, so its section holds only its own messages.
        ScriptedScope u;
        u->set_failure_handler([](const QString &) {});
        const bool ok = transformer::bereken_transformator(0, 0, QString(), false, 3, true);
        Dump d(title);
        d.line(QStringLiteral("ok=%1").arg(ok));
        d.messages(u);
        d.station();
    }
};

// Each run builds on the model the one before left behind, so a step that is moved, added or
// removed can change all the sections after it. First one unit with a single generator in its
// different roles, then two units with one and two generators, and last islands on the generators
// alone.
TEST_F(StationSet, Stations)
{
    model::DataModel &m = model::data_model();
    run_and_dump(QStringLiteral("630 alone"));
    generator(1, 250, 12);
    run_and_dump(QStringLiteral("630 + 250 standby"));
    m.basis_geg_generator[1].generator_netparallel = true;
    run_and_dump(QStringLiteral("630 + 250 grid-parallel"));
    // Put back before the next flag is set, so that the emergency run differs from the standby one
    // in that flag only.
    m.basis_geg_generator[1].generator_netparallel = false;
    m.rail.generator_is_emergency[1] = true;
    run_and_dump(QStringLiteral("630 + 250 emergency"));
    m.rail.generator_is_emergency[1] = false;
    // The same slot is filled again, now with the pv flag on. The call for the 400 further on
    // passes it as false again.
    generator(1, 250, 0, false, true);
    run_and_dump(QStringLiteral("630 + 250 pv"));
    station({630, 4, 4600}, 10000, 500, 250, 2);
    m.rail.bedrijf_met_minder_trafos = model::mag_minder_trafos;
    generator(1, 400, 12);
    run_and_dump(QStringLiteral("2x630 + 400 standby"));
    generator(2, 100, 12);
    m.basis_geg_generator[2].generator_in_kleinste_set = true;
    run_and_dump(QStringLiteral("2x630 + 400 + 100 set"));
    m.rail.kVA_generator[2] = 0;
    // Stays off to the end of the case: from here the generators are the only supply.
    model::project_globals().trafoform_trafo_is_actief = 0;
    generator(1, 100, 12);
    generator(2, 100, 12);
    run_and_dump(QStringLiteral("island 2x100"));
    m.basis_geg_generator[2].generator_netparallel = true;
    run_and_dump(QStringLiteral("island 2x100 one gp"));
    m.basis_geg_generator[1].generator_netparallel = true;
    run_and_dump(QStringLiteral("island 2x100 both gp"));
    // With slot 2 emptied as well, the last run is an island of one generator that is not
    // grid-parallel.
    m.basis_geg_generator[1].generator_netparallel = false;
    m.rail.kVA_generator[2] = 0;
    generator(1, 200, 12);
    run_and_dump(QStringLiteral("island 200"));
}

// The single zuded: a motor coupled to a station with a standby set, and the standard feeder alone.
TEST_F(StationSet, SingleZuded)
{
    model::DataModel &m = model::data_model();
    generator(1, 250, 12);
    // Four sections, from "single coupled=0 kw=11" to "single coupled=1 kw=55".
    // single_zuded_and_dump takes the coupling off itself, so the passes need no clearing up.
    for (const bool coupled : {false, true}) {
        for (const double kw : {11.0, 55.0}) {
            // Set on every pass, because the calculation works on these same records and the dump
            // reads its results back from them.
            m.schakeling_afgaand.circuit = 1;
            m.basis_geg_afgaand.kW = kw;
            m.zlk_afgaand.lengte = 60;
            single_zuded_and_dump(QStringLiteral("single coupled=%1 kw=%2").arg(coupled).arg(kw), coupled, true);
        }
    }
}

// The arc at the station's main board in front of a coupled zuded's device: one unit, two with
// their own breakers, with a standby set, a smallest running set, a common zuded, the sets behind
// a sub-distributor, the sets on the medium voltage, and islands.
TEST_F(StationSet, ArcAtTheBoard)
{
    model::DataModel &m = model::data_model();
    model::ProjectGlobals &g = model::project_globals();
    // The motors' back-feed in the arc's states.
    set_globals([](model::DefinitionGlobals &d) { d.terugwerking = 1; });
    // One arc run on the station as the lines before the call have set it. The order matters: the
    // station first, then the coupling to it, then the single zuded's inputs and its calculation,
    // then the arc, which reads the results of all of these. The coupling goes off last, so the
    // next station is calculated uncoupled.
    const auto run = [&](const QString &title) {
        ScriptedScope u;
        u->set_failure_handler([](const QString &) {});
        const bool ok = transformer::bereken_transformator(0, 0, QString(), false, 3, true);
        engineering::do_verbonden_aanzetten(1, 0);
        m.schakeling_voorbev.selektiviteit = 0;
        m.schakeling_afgaand.circuit = 1;
        m.basis_geg_afgaand.kW = 30;
        m.zlk_afgaand.lengte = 40;
        const bool zuded_ok = zuded::Bereken_afgaande_velmo(false, QString(), false, false, false);
        Dump d(QStringLiteral("arc ") + title);
        // Two outcomes on one line: the station's first, the single zuded's second. "ok=1 0" means
        // that only the zuded failed.
        d.line(QStringLiteral("ok=%1 %2").arg(ok).arg(zuded_ok));
        d.messages(u);
        d.globals();
        d.arc();
        engineering::do_verbonden_afzetten(1, model::SupplyKind::currents_in_kA, 0);
    };
    run(QStringLiteral("630 alone"));
    station({630, 4, 4600}, 10000, 500, 250, 2);
    // Holds for this run and the next, until it is set to false for the common zuded.
    m.rail.trafovelmo_berekenen_per_een_trafo = true;
    m.rail.bedrijf_met_minder_trafos = model::mag_minder_trafos;
    run(QStringLiteral("2x630 own breakers"));
    generator(1, 400, 12);
    run(QStringLiteral("2x630 own breakers + 400 standby"));
    generator(2, 100, 12);
    m.basis_geg_generator[2].generator_in_kleinste_set = true;
    m.rail.trafovelmo_berekenen_per_een_trafo = false;
    run(QStringLiteral("2x630 common zuded + 400 + 100 set"));
    // Back to the 400 as the only generator, now with running on fewer units ruled out, so that
    // this run can be set beside the earlier ones where it is allowed.
    m.rail.kVA_generator[2] = 0;
    m.rail.bedrijf_met_minder_trafos = model::nooit_minder_trafos;
    run(QStringLiteral("2x630 never fewer + 400"));
    g.trafoform_gensub_is_actief = 1;
    generator(2, 250, 12);
    run(QStringLiteral("2x630 + 400 + 250 behind a sub-distributor"));
    // The sub-distributor and its 250 are for one run only. Both are undone here, or they would
    // carry over into the run on the medium voltage.
    g.trafoform_gensub_is_actief = 0;
    m.rail.kVA_generator[2] = 0;
    m.rail.GeneratorsConnectedToMS = true;
    m.rail.bedrijf_met_minder_trafos = model::mag_minder_trafos;
    run(QStringLiteral("2x630 + 400 on the medium voltage"));
    // Turned back before the islands, whose generators are not on the medium voltage.
    m.rail.GeneratorsConnectedToMS = false;
    g.trafoform_trafo_is_actief = 0;
    generator(1, 200, 12);
    run(QStringLiteral("island 200"));
    generator(2, 100, 12);
    m.basis_geg_generator[2].generator_netparallel = true;
    run(QStringLiteral("island 200 + 100 gp"));
}

// The single zuded behind a UPS of either kind, a heater and a motor, alone and coupled to the
// station: its largest currents through the bypass, its smallest on the UPS.
TEST_F(StationSet, SingleZudedBehindAUps)
{
    model::DataModel &m = model::data_model();
    generator(1, 250, 12);
    // Eight sections: alone and coupled, two kinds of UPS, two circuits. The UPS's values are
    // written on every pass, together with the load.
    for (const bool coupled : {false, true}) {
        for (const int kind : {1, 2}) {
            // Circuit 51 is the heater and 1 the motor, the same motor circuit as in SingleZuded.
            for (const int circuit : {51, 1}) {
                m.schakeling_afgaand.circuit = circuit;
                m.basis_geg_afgaand.kW = 22;
                m.zlk_afgaand.lengte = 40;
                m.schakeling_afgaand.UPS.soort = kind;
                m.schakeling_afgaand.UPS.Inom = 100;
                m.schakeling_afgaand.UPS.Ik = 600;
                single_zuded_and_dump(QStringLiteral("ups coupled=%1 kind=%2 circuit=%3").arg(coupled).arg(kind).arg(circuit),
                                      coupled, false);
            }
        }
    }
    // The model is shared, so the UPS is taken out again once the last pass is done.
    m.schakeling_afgaand.UPS.soort = 0;
}

// Only ties the dump to the base fixture. It sets up no trunk or supply, so each case has to fill
// in all that it relies on.
class TrunkSet : public trunk::fixtures::TrunkProject {
protected:
    void SetUp() override
    {
        TrunkProject::SetUp();
        start_dump();
    }
    void TearDown() override
    {
        finish_dump();
        TrunkProject::TearDown();
    }
};

TEST_F(TrunkSet, AcTrunks)
{
    model::DataModel &m = model::data_model();
    model::ProjectGlobals &g = model::project_globals();
    g.trafoform_trafo_is_actief = 1;
    g.trafoform_generator_is_actief = 1;
    one_generator(100);
    m.basis_geg_trafo.kW = 400;
    drie_fasen_400();
    for (const int n : {4, 10}) {
        // Four branches get (6, 10, 10) and ten get (8, 5, 5). They are filled once per count, so
        // the coupled pass recalculates the trunk that the uncoupled pass has left.
        branches(n, n == 4 ? 6 : 8, n == 4 ? 10 : 5, n == 4 ? 10 : 5);
        for (const bool coupled : {false, true}) {
            if (coupled)
                engineering::do_verbonden_aanzetten(4, 0);
            // calculate hands its messages back in a list, so they go through texts() and not
            // through messages(), which needs a scope.
            QStringList messages;
            const bool ok = calculate(&messages);
            Dump d(QStringLiteral("ac trunk n=%1 coupled=%2").arg(n).arg(coupled));
            d.line(QStringLiteral("ok=%1").arg(ok));
            d.texts("msg", messages);
            d.globals();
            d.record("trunk", m.trunk[0]);
            d.record("bt", m.basis_geg_trunk[0]);
            d.record("kt", m.zlk_trunk[0]);
            d.record("st", m.schakeling_trunk[0]);
            d.record("bb", m.basis_geg_branch[0]);
            if (coupled)
                engineering::do_verbonden_afzetten(4, model::SupplyKind::currents_in_kA, 0);
        }
    }
    // On a station of two units with one out.
    equal_units_station(2, model::mag_minder_trafos);
    g.trafoform_generator_is_actief = 0;
    branches(4, 15, 10, 20);
    engineering::do_verbonden_aanzetten(4, 0);
    QStringList messages;
    const bool ok = calculate(&messages);
    Dump d(QStringLiteral("ac trunk 2 units"));
    d.line(QStringLiteral("ok=%1").arg(ok));
    d.texts("msg", messages);
    d.record("trunk", m.trunk[0]);
    engineering::do_verbonden_afzetten(4, model::SupplyKind::currents_in_kA, 0);
}

// AC rings of five branches on a 10 m first segment, four of 60 m and a 60 m closing one: a
// 30 kW first branch that holds on either open state, a 75 kW one that does not, from a supply in
// kA and coupled to the station (and a 10 kW first branch); each with its report.
TEST_F(TrunkSet, AcRings)
{
    model::DataModel &m = model::data_model();
    model::ProjectGlobals &g = model::project_globals();
    drie_fasen_400();
    for (const bool coupled : {false, true}) {
        // Switched on once for the three first branches and off after the last of them, so the
        // station is the same for all three.
        if (coupled) {
            g.trafoform_trafo_is_actief = 1;
            g.trafoform_generator_is_actief = 0;
            engineering::do_verbonden_aanzetten(4, 0);
        }
        for (const double first_kw : {10.0, 30.0, 75.0}) {
            // Fills all five branches alike. The lines below then change the first branch and the
            // first segment, so they have to come after it, and it is repeated on each pass to
            // start from the same ring.
            branches(5, 5, 60, 10);
            trunk().sub_cos_ingestelde_waarde = 0.9;
            trunk().sub_kw[1] = first_kw;
            trunk().main_lengte[1] = 10;
            trunk().ring = 2;
            // Element 56 is the ring's closing segment, here as in the DC trunk; the segments on
            // the way out are counted from 1.
            trunk().main_lengte[56] = 60;
            // Only for the uncoupled ring, as the coupled one takes its supply from the station.
            if (!coupled)
                voeding_van(20);
            QStringList messages;
            const bool ok = calculate(&messages);
            Dump d(QStringLiteral("ac ring coupled=%1 first=%2").arg(coupled).arg(first_kw));
            d.line(QStringLiteral("ok=%1").arg(ok));
            d.texts("msg", messages);
            QStringList geopend;
            // One value per branch, counted from 1, all on one line: a change for any branch shows
            // as a single moved line with the whole row in view.
            for (int w = 1; w <= 5; ++w)
                geopend << QString::number(trunk::stamvelmo_resultaat().ring_geopend[std::size_t(w)]);
            d.line(QStringLiteral("geopend ") + geopend.join(u' '));
            d.record("trunk", m.trunk[0]);
            d.record("bt", m.basis_geg_trunk[0]);
            d.record("bb", m.basis_geg_branch[0]);
            trunk::fixtures::KeepingPrinter printer;
            // The installed printer is global and `printer` is local to this pass. The previous
            // one has to be put back before `printer` goes out of scope, or the global pointer
            // would be left pointing at a dead object.
            services::ReportPrinter *previous = services::install_report_printer(&printer);
            {
                // The print job and its PrintTrunk object have to stay alive during the
                // calculation below. The block ends them while the keeping printer is still
                // installed.
                trunk::StamvelmoPrintOpdracht job;
                const trunk::PrintTrunk printing(job);
                ScriptedScope u;
                u->set_failure_handler([](const QString &) {});
                bool stop = false;
                // The trunk is calculated a second time, now for its report. Of this run only the
                // printed lines are dumped; `stop` and the messages are not.
                trunk::bereken_stamvelmo(QStringLiteral("2/4"), true, QString(), false, true, false, stop);
            }
            services::install_report_printer(previous);
            d.texts("report", printer.lines);
        }
        if (coupled)
            engineering::do_verbonden_afzetten(4, model::SupplyKind::currents_in_kA, 0);
    }
}

// A DC ring of three 3.3 kW loads at 110 V on segments of 6, 9 and 12 m and an 8 m closing one,
// and the same with a 40 m closing one; each with its report.
TEST_F(TrunkSet, DcRings)
{
    model::DataModel &m = model::data_model();
    for (const double closing : {8.0, 40.0}) {
        trunk::dc_stamvelmo_volgnr() = 0;
        // All trunks are emptied on each pass, so the ring with the 40 m closing segment keeps
        // nothing of the one with 8 m.
        for (int v = 0; v <= 5; ++v)
            m.trunk_DC[v] = model::lijst21{};
        m.basis_geg_trunk_DC[0].Unet = m.basis_geg_branch_DC[0].Unet = 110;
        m.zlk_trunk_DC[0].dumax = 20;
        m.zlk_trunk_DC[0].aantalbanen_eronder = m.zlk_trunk_DC[0].aantalbanen_ernaast = 0;
        model::lijst21 &t = m.trunk_DC[0];
        const double lengte[] = {6, 9, 12};
        for (int i = 1; i <= 56; ++i) {
            // Segments 1 to 3 get 6, 9 and 12 m, and 4 to 56 get 0. That clears the closing
            // segment as well, so its length can only be set after the loop.
            t.main_lengte[i] = i <= 3 ? lengte[i - 1] : 0;
            // The branches' values are filled up to 55 only: the closing segment, 56, has no
            // branch of its own.
            if (i > 55)
                continue;
            t.sub_kw[i] = i <= 3 ? 3.3 : 0;
            t.sub_lengte[i] = i <= 3 ? 5 : 0;
            t.sub_circuit[i] = i <= 3 ? 201 : 0;
        }
        t.aantal_aftakkingen = 3;
        t.ring = 2;
        t.main_lengte[56] = closing;
        ScriptedScope u;
        u->set_failure_handler([](const QString &) {});
        // Says where the calculation stopped. Both its values are dumped, so a stop at another
        // place moves a line even if the records stay the same.
        const trunk::DcStop stop = trunk::bereken_dc_segmenten_en_takken(0);
        Dump d(QStringLiteral("dc ring closing=%1").arg(closing));
        d.line(QStringLiteral("stop=%1 %2").arg(stop.trunk).arg(stop.tak));
        d.messages(u);
        // Taken after the calculation, whose results it sums up.
        const trunk::DcTotalen totalen = trunk::dc_totalen(0);
        QStringList geopend;
        for (int w = 1; w <= 3; ++w)
            geopend << QString::number(totalen.ring_geopend[std::size_t(w)]);
        d.line(QStringLiteral("geopend ") + geopend.join(u' '));
        d.record("trunk", m.trunk_DC[0]);
        d.record("bt", m.basis_geg_trunk_DC[0]);
        trunk::fixtures::KeepingPrinter printer;
        services::ReportPrinter *previous = services::install_report_printer(&printer);
        trunk::print_dc_stamvelmo_rapport(0, QString(), false);
        services::install_report_printer(previous);
        d.texts("report", printer.lines);
    }
}

TEST_F(TrunkSet, DcTrunk)
{
    model::DataModel &m = model::data_model();
    trunk::dc_stamvelmo_volgnr() = 0;
    // A fresh record for each trunk, and `ring` is not set afterwards: unlike DcRings, this case
    // runs on whatever a new lijst21 holds there.
    for (int v = 0; v <= 5; ++v)
        m.trunk_DC[v] = model::lijst21{};
    m.basis_geg_trunk_DC[0].Unet = 230;
    m.basis_geg_branch_DC[0].Unet = 230;
    model::lijst21 &t = m.trunk_DC[0];
    // Three segments of 10 m, each with a 4 kW load on 15 m, and 0 for the rest. The bound at 55
    // is the same as in DcRings.
    for (int i = 1; i <= 56; ++i) {
        t.main_lengte[i] = i <= 3 ? 10 : 0;
        if (i > 55)
            continue;
        t.sub_kw[i] = i <= 3 ? 4 : 0;
        t.sub_lengte[i] = i <= 3 ? 15 : 0;
        t.sub_circuit[i] = i <= 3 ? 201 : 0;
    }
    t.aantal_aftakkingen = 3;
    ScriptedScope u;
    u->set_failure_handler([](const QString &) {});
    const trunk::DcStop stop = trunk::bereken_dc_segmenten_en_takken(0);
    Dump d(QStringLiteral("dc trunk"));
    d.line(QStringLiteral("stop=%1").arg(stop.trunk));
    d.messages(u);
    d.record("trunk", m.trunk_DC[0]);
    d.record("bt", m.basis_geg_trunk_DC[0]);
}

// The list's fixture also works through the notices in SetUp, and leaves the coupling and the
// list's windows cleared in TearDown.
class ListSet : public list::fixtures::WholeListRun {
protected:
    void SetUp() override
    {
        WholeListRun::SetUp();
        start_dump();
        for (int i = 0; i < model::notice_flag_count(); ++i) {
            const model::NoticeFlag flag = model::notice_flag_at(i);
            // Starts at 2: a notice of three elements has 2 and 3 marked, and one of a single
            // element has none. Element 1 is left as the base fixture set it.
            for (int e = 2; e <= model::notice_flag_info(flag).elements; ++e)
                model::niet_meer_tonen(flag, e);
        }
    }
    void TearDown() override
    {
        finish_dump();
        // The case takes its own coupling off as well. This call covers a case that ends while
        // still coupled.
        engineering::do_verbonden_afzetten(5, model::SupplyKind::currents_in_kA, 0);
        list::installeer_velmolijst_vensters({});
        WholeListRun::TearDown();
    }
};

TEST_F(ListSet, NetworkAndListMode)
{
    model::DataModel &dm = model::data_model();
    model::ProjectGlobals &g = model::project_globals();
    g.trafoform_trafo_is_actief = 1;
    g.trafoform_generator_is_actief = 1;
    one_generator(250);
    dm.schakeling_paramset[1].selektiviteit = 0;
    dm.schakeling_supply.selektiviteit = 0;
    g.lijst_supplyvelmo_aanwezig = false;
    // The columns of a row inside DB1. Only the length differs between the two rows that use it.
    const auto in_db1 = [](const char *length) {
        return std::map<int, QString>{{list::kolom::kast, QStringLiteral("DB1")}, {list::kolom::lengte, QString::fromLatin1(length)},
                                      {list::kolom::opties, QStringLiteral("0")}};
    };
    row(1, "H-1", "V", "11", {{list::kolom::lengte, QStringLiteral("25")}, {list::kolom::opties, QStringLiteral("0")}});
    // The board's own row, which rows 3 and 4 name in their kast column. The names have to stay
    // equal for the two to belong to it.
    row(2, "DB1", "V", "40", {{list::kolom::lengte, QStringLiteral("30")}, {list::kolom::opties, QStringLiteral("0")}});
    row(3, "H-11", "V", "15", in_db1("40"));
    row(4, "H-12", "V", "5", in_db1("20"));
    row(5, "M-1", "M", "30", {{list::kolom::lengte, QStringLiteral("80")}, {list::kolom::opties, QStringLiteral("0")}});
    // The network pass comes first and is coupled; the list-mode pass runs uncoupled, on the rows
    // as the first pass left them.
    for (const bool list_mode : {false, true}) {
        if (!list_mode)
            engineering::do_verbonden_aanzetten(5, 0);
        const auto shown = calculate_recording(list_mode);
        Dump d(QStringLiteral("list list_mode=%1").arg(list_mode));
        for (const auto &msg : shown)
            d.line(QStringLiteral("msg: ") + msg.line1 + QStringLiteral(" | ") + msg.line2);
        d.texts("result", list::list_zuded_run().resultaat);
        // Row r of the list is element r of the grids. All five are written under the same names
        // "b", "k" and "s", so only their order tells the rows apart.
        for (int r = 1; r <= 5; ++r) {
            d.record("b", dm.basis_geg_grid[r]);
            d.record("k", dm.zlk_grid[r]);
            d.record("s", dm.schakeling_grid[r]);
        }
        // Before the coupling goes off, so that the network pass shows the values it was
        // calculated with.
        d.globals();
        if (!list_mode)
            engineering::do_verbonden_afzetten(5, model::SupplyKind::currents_in_kA, 0);
    }
}

// The same frame for the array's case: text emptied after the base's SetUp, comparison made before
// its TearDown.
class PvSet : public pv::fixtures::PvProject {
protected:
    void SetUp() override
    {
        PvProject::SetUp();
        start_dump();
    }
    void TearDown() override
    {
        finish_dump();
        PvProject::TearDown();
    }
};

TEST_F(PvSet, Array)
{
    // Fills the project that calculate works on. The record is read from pv() afterwards, so it
    // holds the results along with the input.
    array(3, 12, 20, 15);
    QStringList messages;
    const bool ok = calculate(&messages);
    Dump d(QStringLiteral("pv"));
    d.line(QStringLiteral("ok=%1").arg(ok));
    d.texts("msg", messages);
    d.record("pv", pv());
}

} // namespace
} // namespace velmo::test
