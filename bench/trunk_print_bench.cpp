// The trunk report of a 55-branch main trunk with three sub-trunks written as one PDF: the four
// calculations in print mode that the trunk window's Print runs, on the page model of the PDF.
// Print must answer like the other reports, well under 3 s.
#include "bench_widget_project.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "platform/user_interaction.h"
#include "print/ui/report_print.h"
#include "services/program_state.h"
#include "services/report_printer.h"
#include "trunk/bereken_stamvelmo.h"
#include "trunk/sub_trunk.h"
#include "trunk/trunk_print.h"

#include <benchmark/benchmark.h>

#include <QDir>

namespace {

using namespace velmo;

void set_up_trunks()
{
    model::DataModel &m = model::data_model();
    m.stamvelmo_volgnr = 0;
    model::lijst41 &t = m.trunk[0];
    for (int i = 1; i <= 55; ++i) {
        t.sub_kw[i] = 1;
        t.main_lengte[i] = 10;
        t.sub_lengte[i] = 8;
        t.sub_circuit[i] = 51;
    }
    t.aantal_aftakkingen = 55;
    t.werkelijkebelasting = 100;
    t.gelijktijdigheid = 1;
    t.ring = 1;
    for (int i = 0; i < model::notice_flag_count(); ++i)
        model::niet_meer_tonen(model::notice_flag_at(i));
    for (const int rij : {10, 30, 50}) {
        const int sub = rij / 20 + 1;
        t.sub_circuit[rij] = 66;
        t.sub_stamvelmonr_aftakking[rij] = sub;
        t.sub_lengte[rij] = 0;
        trunk::overnemen_fromtrunk_to_trunk(0, sub, rij, true);
        model::lijst41 &s = m.trunk[sub];
        for (int i = 1; i <= 10; ++i) {
            s.sub_kw[i] = 0.5;
            s.main_lengte[i] = 10;
            s.sub_lengte[i] = 6;
            s.sub_circuit[i] = 51;
        }
        s.aantal_aftakkingen = 10;
        s.werkelijkebelasting = 100;
        s.gelijktijdigheid = 1;
        s.ring = 1;
    }
}

void BM_trunk_print_with_three_sub_trunks(benchmark::State &state)
{
    const velmo::bench::WidgetProject project;
    if (!project.ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    QTemporaryDir folder;
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("bench");
    set_up_trunks();
    model::DataModel &m = model::data_model();
    for (auto _ : state) {
        state.PauseTiming();
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        state.ResumeTiming();
        const trunk::StamvelmoPrintOpdracht job;
        const trunk::PrintTrunk printing(job);
        const print::ReportPdf pdf = print::write_report_pdf(4, [&m] {
            bool stop = false;
            trunk::bereken_stamvelmo(QStringLiteral("2/4"), true, QString(), false, true, false, stop);
            for (const int rij : {10, 30, 50}) {
                const int sub = rij / 20 + 1;
                services::report_printer()->nieuwe_pagina_printer(0, true);
                trunk::overnemen_fromtrunk_to_trunk(0, sub, rij, false);
                m.stamvelmo_volgnr = sub;
                trunk::bereken_stamvelmo(QStringLiteral("3/4"), true, QString(), false, true, false, stop);
                m.stamvelmo_volgnr = 0;
            }
        });
        if (!pdf.written)
            state.SkipWithError("no PDF written");
    }
}
BENCHMARK(BM_trunk_print_with_three_sub_trunks)->Unit(benchmark::kMillisecond);

}  // namespace
