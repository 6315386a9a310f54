#include "dialogs/zuded_type_choice.h"

#include "dialogs/conductor_classes.h"
#include "model/circuit_codes.h"
#include "model/lijst2.h"

namespace velmo::dialogs {

namespace zuded_type_choice_parts {

// The general types by insulation answer: copper, aluminium. PUR has one type for both.
constexpr int general_types[10][2] = {
    {100, 102},     // XLPE
    {118, 120},     // PVC
    {150, 152},     // rubber, low temperature
    {157, 158},     // rubber, higher temperature (EPR)
    {160, 161},     // silicone
    {168, 169},     // XLPO
    {150, 152},     // rubber, solar
    {14987, 14987}, // PUR
    {1643, 1644},   // PE
    {14981, 14983}, // PP
};

// From 3 kV the first four insulations have a medium-voltage type of their own.
constexpr int medium_voltage_types[4] = {200, 204, 202, 206};

// Fire survival as the wizard sets it: 60 minutes, half the length in the fire zone.
constexpr int fire_minutes = 60;
constexpr int fire_share = 50;

} // namespace zuded_type_choice_parts

using namespace zuded_type_choice_parts;

ZudedTypeQuestions zuded_type_questions(const ZudedTypeAnswers &a, int level)
{
    ZudedTypeQuestions q;
    const bool top = level >= 2;
    const bool material = a.material >= 0;
    q.insulation = q.reset = material;
    const bool insulation = q.insulation && a.insulation >= 0;
    q.voltage = q.line_insulation = insulation;
    const bool voltage = q.voltage && a.voltage >= 0;
    q.flexibility = q.line_voltage = voltage;
    const bool flexibility = q.flexibility && a.flexibility >= 0;
    q.fire = q.line_flexibility = flexibility;
    const bool fire = q.fire && a.fire >= 0;
    q.flat_ribbon = q.line_fire = fire;
    const bool flat_ribbon = q.flat_ribbon && a.flat_ribbon >= 0;
    q.screen = q.line_flat_ribbon = flat_ribbon;
    const bool screen = q.screen && a.screen >= 0;
    q.line_screen = screen;
    // A flat ribbon zuded has no cores question: it is single-core by its build.
    q.cores = screen && a.flat_ribbon == 0;
    const bool cores = q.cores && a.cores >= 0;
    q.line_cores = cores || (a.flat_ribbon == 1 && q.line_screen);
    q.earth_neutral = cores || (q.flat_ribbon && a.flat_ribbon == 1 && q.screen && a.screen >= 0);
    const bool earth_neutral = q.earth_neutral && a.earth_neutral >= 0;
    q.line_earth_neutral = earth_neutral;
    q.sheath = top && earth_neutral;
    const bool sheath = q.sheath && a.sheath >= 0;
    q.line_sheath = q.life = sheath;
    const bool life = q.life && a.life >= 0;
    q.line_life = life;
    q.ok = life || (!top && earth_neutral);
    return q;
}

int zuded_type_serial(const ZudedTypeAnswers &a)
{
    if (a.material < 0 || a.material > 1 || a.insulation < 0 || a.insulation > 9)
        return 0;
    if (a.voltage == 1 && a.insulation <= 3)
        return medium_voltage_types[a.insulation];
    return general_types[a.insulation][a.material];
}

int bepaal_resultaat_wizard_velmokeuze(const ZudedTypeAnswers &a, model::lijst2 &k)
{
    k.isolatie_extra = a.voltage == 1;
    if (a.screen == 1)
        model::zet_afschermd_normaal(k.afgeschermd);
    else if (a.screen == 0)
        model::zet_afschermd_niet(k.afgeschermd);
    k.een_aderig = a.cores != 0;
    if (a.flat_ribbon == 1) {
        k.een_aderig = true;
        k.onderlinge_afstand = 0;
        k.dubbele_legwijze = false;
        k.naast_elkaar = 1;
        k.stroomvoerendeaders = 0;
        k.vertikaalgelegd = false;
        k.platvlakgelegd = true;
    }
    if (a.flexibility == 0)
        k.flexibel = 0;
    else if (a.flexibility > 0 && a.flexibility < conductor_class_count)
        k.flexibel = conductor_class_codes[a.flexibility];
    if (a.fire == 1) {
        k.is_fb = fire_minutes;
        k.fb_spanningsverlieshandhaventijdensbrand = false;
        k.fb_kortsluitlengtehandhaventijdensbrand = false;
        k.fb_deel = fire_share;
        k.fb_thermisch_meetellen = false;
    } else {
        k.is_fb = 0;
    }
    constexpr int earth[4] = {1, 1, 0, 0};
    constexpr int neutral[4] = {0, 1, 1, 0};
    if (a.earth_neutral >= 0 && a.earth_neutral <= 3) {
        k.aarde = earth[a.earth_neutral];
        k.nul = neutral[a.earth_neutral];
    }
    k.manteleigenschappen.manteluitvoering = a.sheath >= 0 && a.sheath <= 2 ? a.sheath : 0;
    if (a.life == 0 || a.life == 1)
        k.korterelevensduur = 0;
    else if (a.life == 2 || a.life == 3)
        k.korterelevensduur = 1;
    else if (a.life == 4)
        k.korterelevensduur = 2;
    return zuded_type_serial(a);
}

} // namespace velmo::dialogs
