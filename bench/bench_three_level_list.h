#pragma once
// The list of 2000 rows on three board levels that the list benchmarks calculate: one main board,
// 10 first-level boards and 100 lowest boards; the reminders a user answers once, and the silent
// channel's answers with a count of what a run put to the user.
#include "bench_list_rows.h"
#include "list/walk/list_board_rollup.h"
#include "model/data_model.h"
#include "model/list_table.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/user_interaction.h"

#include <QString>

namespace velmo::bench {

inline constexpr int first_level_boards = 10;
inline constexpr int lowest_boards = 100;

inline QString main_board() { return QStringLiteral("MCC1"); }
inline QString first_level(int b) { return QStringLiteral("DB%1").arg(b, 2, 10, QLatin1Char('0')); }
inline QString lowest(int b) { return QStringLiteral("SB%1").arg(b, 3, 10, QLatin1Char('0')); }

// Rows 1..10 feed the first-level boards from the main board, rows 11..110 the lowest boards
// (ten under each first-level board); the other rows are small motors and feeders spread over
// all 111 boards.
inline void fill_three_level_list()
{
    model::DataModel &m = model::data_model();
    m.basis_geg_supply.Unet = 400;
    m.basis_geg_supply.fasen_is_3 = true;
    m.basis_geg_supply.acdc_is_ac = true;
    m.tabel_paramsets_omschr[1] = QStringLiteral("bench");
    model::list_table().clear();
    int r = 1;
    for (int b = 1; b <= first_level_boards; ++b, ++r)
        fill_row(r, first_level(b), QStringLiteral("40"), main_board(), QStringLiteral("V"));
    for (int b = 1; b <= lowest_boards; ++b, ++r)
        fill_row(r, lowest(b), QStringLiteral("40"), first_level((b - 1) / 10 + 1), QStringLiteral("V"));
    for (; r <= model::list_rows; ++r) {
        const int b = r % (1 + first_level_boards + lowest_boards);
        const QString kast = b == 0 ? main_board() : b <= first_level_boards ? first_level(b) : lowest(b - first_level_boards);
        // 0.25 to 1 kW a row: the boards' supply cables and the main supply zuded of 2000 rows can
        // then be sized, so that a network run goes through all its passes.
        fill_row(r, QStringLiteral("P-%1").arg(r), QString::number(0.25 + (r % 4) * 0.25), kast,
                 r % 3 == 0 ? QStringLiteral("V") : QStringLiteral("DOL"));
    }
    model::program_state().stringgrid_regels_aantal = model::list_rows;
    // A list filled anew holds only typed powers, as before any run: no roll-up wrote its
    // feeding rows, so every run of a benchmark tells of the same replaced powers.
    list::board_rollup() = {};
}

// The general reminders a user answers "do not show again" once; a run otherwise asks two of
// them on every row.
inline void quiet_reminders()
{
    using model::NoticeFlag;
    for (NoticeFlag flag : {NoticeFlag::getoond_controle_land_tegen_taal, NoticeFlag::getoond_geeneindgroep_ingesteld_bij_wel_motor,
                            NoticeFlag::getoond_letop_zekering_enook_th_bev, NoticeFlag::getoond_let_op_limitingfunctie_automaat,
                            NoticeFlag::getoond_motorbeveiliging_en_aanloopvoorziening,
                            NoticeFlag::getoond_parallelgroterdan2_en_naastelkaaris1,
                            NoticeFlag::getoond_kleine_groep_nietthermischeinstelbaar1,
                            NoticeFlag::getoond_kleine_groep_nietthermischeinstelbaar2,
                            NoticeFlag::getoond_lees_cript_letopals_FO_danafgeschermd,
                            NoticeFlag::getoond_FO_en_veiligheidkleinerdanstroom})
        model::zet_getoond(flag, 1);
}

// The silent channel's answers, with a count of what the run put to the user.
class CountingInteraction : public platform::UserInteraction {
public:
    int show_message(const platform::MessageRequest &request) override
    {
        ++messages;
        last_message = request.line1;
        return platform::silent_interaction().show_message(request);
    }
    std::optional<QString> choose_file(const platform::FileChoice &) override { return std::nullopt; }
    void set_progress(int, platform::ProgressState) override {}
    void set_busy(bool) override {}
    void set_status(const QString &) override {}

    int messages = 0;
    QString last_message;
};

} // namespace velmo::bench
