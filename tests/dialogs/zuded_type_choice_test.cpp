// The quick zuded type choice: the answers to the type and its options, and which questions the
// answers so far bring on screen at each display level.
#include "dialogs/zuded_type_choice.h"
#include "model/lijst2.h"
#include "services/language.h"

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

// Answered up to earth and neutral: multi-core, not screened, class 1 or 2, with PE and neutral.
ZudedTypeAnswers answered(int material, int insulation, int voltage)
{
    ZudedTypeAnswers a;
    a.material = material;
    a.insulation = insulation;
    a.voltage = voltage;
    a.flexibility = 0;
    a.fire = 0;
    a.flat_ribbon = 0;
    a.screen = 0;
    a.cores = 0;
    a.earth_neutral = 1;
    return a;
}

TEST(ZudedTypeChoice, MaterialInsulationAndVoltageNameTheType)
{
    const struct {
        int material, insulation, voltage, serial;
        bool extra_insulation;
    } cases[] = {
        {0, 0, 0, 100, false},   {1, 0, 0, 102, false},   {0, 1, 0, 118, false},  {1, 1, 0, 120, false},
        {0, 2, 0, 150, false},   {1, 6, 0, 152, false},   {0, 3, 0, 157, false},  {1, 4, 0, 161, false},
        {0, 5, 0, 168, false},   {1, 7, 0, 14987, false}, {0, 7, 0, 14987, false}, {1, 8, 0, 1644, false},
        {0, 9, 0, 14981, false}, {1, 9, 0, 14983, false},
        // From 3 kV: medium-voltage types for XLPE, PVC and the rubbers, whatever the material.
        {0, 0, 1, 200, true},    {1, 1, 1, 204, true},    {0, 1, 1, 204, true},   {1, 2, 1, 202, true},
        {0, 3, 1, 206, true},    {1, 7, 1, 14987, true},  {0, 8, 1, 1643, true},
    };
    for (const auto &c : cases) {
        model::lijst2 k;
        EXPECT_EQ(bepaal_resultaat_wizard_velmokeuze(answered(c.material, c.insulation, c.voltage), k), c.serial)
            << c.material << "/" << c.insulation << "/" << c.voltage;
        EXPECT_EQ(k.isolatie_extra, c.extra_insulation) << c.serial;
    }
    EXPECT_EQ(zuded_type_serial({}), 0) << "no answer names no type";
}

TEST(ZudedTypeChoice, AnswersSetTheOptions)
{
    const int kept_land = services::land;
    services::land = 2; // HD 603 is the normal screen outside the Netherlands
    model::lijst2 start;
    start.flexibel = 6;
    start.is_fb = 90;
    start.naast_elkaar = 4;
    start.onderlinge_afstand = 1;
    start.dubbele_legwijze = true;
    start.vertikaalgelegd = true;
    start.korterelevensduur = 1;
    start.manteleigenschappen.manteluitvoering = 2;

    ZudedTypeAnswers a = answered(0, 1, 0);
    a.flexibility = 2;
    a.screen = 1;
    a.cores = 1;
    a.earth_neutral = 2;
    a.fire = 1;
    a.life = 4;
    model::lijst2 k = start;
    bepaal_resultaat_wizard_velmokeuze(a, k);
    EXPECT_EQ(k.flexibel, 5);
    EXPECT_EQ(k.afgeschermd, 2);
    EXPECT_TRUE(k.een_aderig);
    EXPECT_EQ(k.aarde, 0);
    EXPECT_EQ(k.nul, 1);
    EXPECT_EQ(k.is_fb, 60);
    EXPECT_EQ(k.fb_deel, 50);
    EXPECT_EQ(k.korterelevensduur, 2);
    EXPECT_EQ(k.manteleigenschappen.manteluitvoering, 0) << "an unanswered sheath design is standard";
    EXPECT_EQ(k.naast_elkaar, 4) << "only a flat ribbon changes the grouping";

    // A flat ribbon zuded: single-core, flat and touching, one side by side; class 1 or 2.
    a = answered(0, 0, 0);
    a.flat_ribbon = 1;
    a.cores = -1;
    a.earth_neutral = 3;
    a.sheath = 1;
    k = start;
    bepaal_resultaat_wizard_velmokeuze(a, k);
    EXPECT_EQ(k.flexibel, 0);
    EXPECT_EQ(k.is_fb, 0);
    EXPECT_TRUE(k.een_aderig);
    EXPECT_TRUE(k.platvlakgelegd);
    EXPECT_FALSE(k.vertikaalgelegd);
    EXPECT_FALSE(k.dubbele_legwijze);
    EXPECT_EQ(k.onderlinge_afstand, 0);
    EXPECT_EQ(k.naast_elkaar, 1);
    EXPECT_EQ(k.aarde, 0);
    EXPECT_EQ(k.nul, 0);
    EXPECT_EQ(k.afgeschermd, 0);
    EXPECT_EQ(k.manteleigenschappen.manteluitvoering, 1);
    EXPECT_EQ(k.korterelevensduur, 1) << "an unanswered life question leaves it";
    services::land = kept_land;
}

struct Shown {
    const char *name;
    ZudedTypeAnswers answers;
    int level;
    bool cores, earth_neutral, sheath, life, ok;
};

TEST(ZudedTypeChoice, EachQuestionFollowsTheAnswerBeforeIt)
{
    const ZudedTypeQuestions none = zuded_type_questions({}, 2);
    EXPECT_FALSE(none.insulation);
    EXPECT_FALSE(none.reset);
    ZudedTypeAnswers a;
    a.material = 1;
    EXPECT_TRUE(zuded_type_questions(a, 2).insulation);
    EXPECT_FALSE(zuded_type_questions(a, 2).voltage);
    // An answer to a later question does not count while the one before it is open.
    a.voltage = 0;
    EXPECT_FALSE(zuded_type_questions(a, 2).flexibility);
    a.insulation = 2;
    EXPECT_TRUE(zuded_type_questions(a, 2).flexibility);

    ZudedTypeAnswers multi = answered(0, 0, 0);
    multi.earth_neutral = -1;
    ZudedTypeAnswers multi_done = answered(0, 0, 0);
    ZudedTypeAnswers flat = answered(0, 0, 0);
    flat.flat_ribbon = 1;
    flat.cores = -1;
    flat.earth_neutral = -1;
    ZudedTypeAnswers flat_no_screen = flat;
    flat_no_screen.screen = -1;
    ZudedTypeAnswers sheath = multi_done;
    sheath.sheath = 0;
    ZudedTypeAnswers all = sheath;
    all.life = 1;
    const Shown cases[] = {
        {"multi-core, earth open", multi, 2, true, true, false, false, false},
        {"flat ribbon skips the cores", flat, 2, false, true, false, false, false},
        {"flat ribbon, screen open", flat_no_screen, 2, false, false, false, false, false},
        {"level 2 asks the sheath", multi_done, 2, true, true, true, false, false},
        {"then the life", sheath, 2, true, true, true, true, false},
        {"OK after the life", all, 2, true, true, true, true, true},
        {"level 1: OK after earth and neutral", multi_done, 1, true, true, false, false, true},
        {"level 0 likewise, old life answer ignored", all, 0, true, true, false, false, true},
    };
    for (const Shown &c : cases) {
        const ZudedTypeQuestions q = zuded_type_questions(c.answers, c.level);
        EXPECT_EQ(q.cores, c.cores) << c.name;
        EXPECT_EQ(q.earth_neutral, c.earth_neutral) << c.name;
        EXPECT_EQ(q.sheath, c.sheath) << c.name;
        EXPECT_EQ(q.life, c.life) << c.name;
        EXPECT_EQ(q.ok, c.ok) << c.name;
    }
    EXPECT_TRUE(zuded_type_questions(flat, 2).line_cores) << "the line leads past the missing cores question";
}

} // namespace
} // namespace velmo::dialogs
