#pragma once
// A New of the shipped data with a PV array set up by a test: the shipped panel (34 V, 11.8 A at
// the maximum power point, 12.5 A short-circuit, 20 A reverse rating), strings of 12 panels,
// every once-only notice answered for good.
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/tool_records.h"
#include "pv/bereken_pvarray.h"
#include "pv/pv_result.h"
#include "services/language.h"
#include "support/scripted.h"
#include "support/kept_new_project.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>

namespace velmo::pv::fixtures {

inline double mm2(int size_nr) { return model::conductor_tables().sizes.mm2AWG[size_nr]; }

class PvProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::fresh_shipped_new_project());
        services::taal = 1;
        for (int i = 0; i < model::notice_flag_count(); ++i) {
            const model::NoticeFlag flag = model::notice_flag_at(i);
            for (int e = 1; e <= model::notice_flag_info(flag).elements; ++e)
                model::niet_meer_tonen(flag, e);
        }
        vergeet_pv_resultaat();
    }

    static model::DataModel &m() { return model::data_model(); }
    static model::lijst800 &pv() { return model::data_model().PVarray; }

    // `n` strings of `panelen` panels; segments of `stam_m`, string zuded of `string_m`, 1 % each.
    static void array(int n, int panelen, double stam_m, double string_m, bool eigen = false, bool combiner = false)
    {
        model::lijst800 &a = pv();
        a.strengen_aantal = n;
        a.elke_streng_eigenvoedingsvelmo = eigen;
        a.eris_een_combinerbox_stamvelmo = combiner;
        for (int i = 1; i <= 36; ++i) {
            a.aantal_panelenperstreng[i] = panelen;
            a.lengte[1][i] = stam_m;
            a.lengte[2][i] = string_m;
            a.dumax[1][i] = a.dumax[2][i] = 1;
        }
    }

    // Runs the calculation as Calculate does, answering every message with `answer` (1 the
    // first button) and keeping the texts.
    static bool calculate(QStringList *messages = nullptr, int answer = 1)
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        for (int i = 0; i < 20; ++i)
            user->answer_message(answer);
        zet_afgeleide_toestand();
        const bool ok = bereken_pvarray();
        for (const auto &msg : user->messages())
            if (messages)
                *messages << msg.line1 + QLatin1Char(' ') + msg.line2;
        user->clear_script();
        return ok;
    }
};

} // namespace velmo::pv::fixtures
