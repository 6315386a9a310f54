#include "engineering/calculator_sheet.h"

#include "engineering/engineering_calculator.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"

namespace velmo::engineering {

namespace {

using model::CalculatorState;

// A step of the chain: its operands (an operand field, or the value the step before left),
// its operator, its clipboard slot and the result field it writes.
constexpr int vorige_waarde = -1;
enum class Afwerking { geen, duizendtal, duizendtal_en_operand };
struct Stap {
    int first;   // operand position or vorige_waarde
    int second;
    int step;    // whose operator
    int slot;
    int field;   // result field 1..7
    Afwerking afwerking;
};

bool caption_lets_result_show(const QString &caption) { return caption.isEmpty() || caption.startsWith(u'='); }

} // namespace

QString &operand_veld(CalculatorState &s, int position)
{
    QString *fields[rekenmachine_operanden] = {&s.E_rekenmachine11, &s.E_rekenmachine12, &s.E_rekenmachine2,
                                               &s.E_rekenmachine3,  &s.E_rekenmachine4,  &s.E_rekenmachine5,
                                               &s.E_rekenmachine6,  &s.E_rekenmachine7};
    return *fields[position];
}

std::int32_t &operator_keuze(CalculatorState &s, int step)
{
    std::int32_t *boxes[rekenmachine_stappen] = {&s.CbB_operator1, &s.CbB_operator2, &s.CbB_operator3, &s.CbB_operator4,
                                                 &s.CbB_operator5, &s.CbB_operator6, &s.CbB_operator7};
    return *boxes[step - 1];
}

std::int32_t &functie_keuze(CalculatorState &s, int position)
{
    std::int32_t *boxes[rekenmachine_operanden] = {
        &s.CbB_wiskundigefunktie11, &s.CbB_wiskundigefunktie12, &s.CbB_wiskundigefunktie2, &s.CbB_wiskundigefunktie3,
        &s.CbB_wiskundigefunktie4,  &s.CbB_wiskundigefunktie5,  &s.CbB_wiskundigefunktie6, &s.CbB_wiskundigefunktie7};
    return *boxes[position];
}

std::int32_t &symbool_keuze(CalculatorState &s, int position)
{
    std::int32_t *boxes[rekenmachine_operanden] = {&s.CbB_specialsymbol11, &s.CbB_specialsymbol12, &s.CbB_specialsymbol2,
                                                   &s.CbB_specialsymbol3,  &s.CbB_specialsymbol4,  &s.CbB_specialsymbol5,
                                                   &s.CbB_specialsymbol6,  &s.CbB_specialsymbol7};
    return *boxes[position];
}

QString &operand_bijschrift(CalculatorState &s, int position)
{
    QString *captions[rekenmachine_operanden] = {&s.L_info11, &s.L_info12, &s.L_info2, &s.L_info3,
                                                 &s.L_info4,  &s.L_info5,  &s.L_info6, &s.L_info7};
    return *captions[position];
}

QString &resultaat_bijschrift(CalculatorState &s, int step)
{
    QString *captions[rekenmachine_stappen] = {&s.L_inforesult1, &s.L_inforesult2, &s.L_inforesult3, &s.L_inforesult4,
                                               &s.L_inforesult5, &s.L_inforesult6, &s.L_inforesult7};
    return *captions[step - 1];
}

int rekenmachine_decimalen(const CalculatorState &state)
{
    // The screen texts choose 2; a state from before any texts were applied has none.
    return state.CbB_achterdekomma >= 0 && state.CbB_achterdekomma <= 6 ? state.CbB_achterdekomma : 2;
}

int haakjes_modus(const CalculatorState &s)
{
    if (s.CB_haakjes1)
        return 1;
    if (s.CB_haakjes2)
        return 2;
    if (s.CB_haakjes3)
        return 3;
    return 0;
}

RekenbladWeergave do_berekening_rekenmachine(CalculatorState &s)
{
    using enum Afwerking;
    constexpr int v = vorige_waarde;
    // Operand positions: 0 E11, 1 E12, 2..7 E2..E7.
    static const std::array<std::array<Stap, 4>, 4> chains = {{
        {{{0, 1, 1, 1, 1, duizendtal_en_operand}, {v, 2, 2, 2, 2, duizendtal_en_operand},
          {v, 3, 3, 3, 3, duizendtal_en_operand}, {v, 4, 4, 4, 4, duizendtal_en_operand}}},
        {{{1, 2, 2, 0, 2, geen}, {0, v, 1, 2, 2, duizendtal}, {v, 3, 3, 3, 3, duizendtal_en_operand},
          {v, 4, 4, 4, 4, duizendtal_en_operand}}},
        {{{1, 2, 2, 0, 2, geen}, {v, 3, 3, 0, 2, geen}, {0, v, 1, 3, 3, duizendtal},
          {v, 4, 4, 4, 4, duizendtal_en_operand}}},
        {{{1, 2, 2, 0, 2, geen}, {v, 3, 3, 0, 2, geen}, {v, 4, 4, 0, 2, geen}, {0, v, 1, 4, 4, duizendtal}}},
    }};
    static const std::array<Stap, 3> tail = {{{v, 5, 5, 5, 5, duizendtal_en_operand},
                                              {v, 6, 6, 6, 6, duizendtal_en_operand},
                                              {v, 7, 7, 7, 7, duizendtal_en_operand}}};

    RekenbladWeergave view;
    const int mode = haakjes_modus(s);
    view.haakje_zichtbaar = {mode != 0, mode == 1, mode == 2, mode == 3};
    const int decimals = rekenmachine_decimalen(s);
    // Result fields a failed step leaves empty must not copy an older value.
    wis_rekenmachine_klembord();
    const auto run = [&](const Stap &stap) {
        // A step continues with the full value of the one before, not with its rounded text.
        const QString previous = QString::number(rekenmachine_laatste_resultaat(), 'g', 15);
        const QString first = stap.first == v ? previous : operand_veld(s, stap.first);
        const QString second = stap.second == v ? previous : operand_veld(s, stap.second);
        const int operation = operator_keuze(s, stap.step);
        QString text = bereken_rekenmachine(first, second, operation, decimals, stap.slot);
        if (stap.afwerking != geen) {
            const double value = rekenmachine_laatste_resultaat();
            if (value >= 0)
                text = services::duizendteken_toevoegen_double(value, text, 0);
        }
        if (stap.afwerking == duizendtal_en_operand && operation >= eerste_operatie_met_een_operand && stap.second != v)
            operand_veld(s, stap.second) = QStringLiteral("10");
        view.resultaat[std::size_t(stap.field - 1)] = text;
    };
    for (const Stap &stap : chains[std::size_t(mode)])
        run(stap);
    for (const Stap &stap : tail)
        run(stap);

    view.operand_zichtbaar[0] = true;
    for (int position = 1; position < rekenmachine_operanden; ++position) {
        const int step = position;  // E12 belongs to step 1, Ek to step k
        const bool two_operands = operator_keuze(s, step) < eerste_operatie_met_een_operand;
        view.operand_zichtbaar[std::size_t(position)] = two_operands || (position <= 3 && mode != 0);
    }
    for (int step = 1; step <= rekenmachine_stappen; ++step) {
        const int position = step;
        // A one-operand step hides its operand field ("10") but shows its result.
        bool shown = !operand_veld(s, position).isEmpty() && caption_lets_result_show(operand_bijschrift(s, position));
        if (step == 1)
            shown = shown && mode == 0;
        else if (step == 2)
            shown = shown && mode <= 1;
        else if (step == 3)
            shown = shown && mode <= 2;
        view.resultaat_zichtbaar[std::size_t(step - 1)] = shown;
    }
    return view;
}

void do_info_verwerken(CalculatorState &s, QStringView key, const QStringList &arguments)
{
    if (s.E_notitie.size() > 1 && s.CB_gebruiker_heeft_info_ingetypt)
        return;
    if (services::taal >= 0 && services::taal <= 2)
        s.E_notitie = services::catalogue_text(key, services::taal, arguments);
    s.CB_gebruiker_heeft_info_ingetypt = false;
}

void do_info_schoonmaken(CalculatorState &s)
{
    if (!s.CB_gebruiker_heeft_info_ingetypt)
        s.E_notitie.clear();
}

void clear_info_captions(CalculatorState &s)
{
    for (int position = 0; position < rekenmachine_operanden; ++position)
        operand_bijschrift(s, position).clear();
    for (int step = 1; step <= rekenmachine_stappen; ++step)
        resultaat_bijschrift(s, step).clear();
}

void rekenmachine_clear_alle_velden(CalculatorState &s)
{
    s.RG_grad_rad_visible = false;
    s.CB_haakjes1 = s.CB_haakjes2 = s.CB_haakjes3 = false;
    for (int position = 0; position < rekenmachine_operanden; ++position) {
        operand_veld(s, position) = position < 2 ? QStringLiteral("?") : QString();
        functie_keuze(s, position) = -1;
        symbool_keuze(s, position) = -1;
    }
    clear_info_captions(s);
    for (int step = 1; step <= rekenmachine_stappen; ++step)
        operator_keuze(s, step) = reken_plus;
    do_info_schoonmaken(s);
}

void schuif_alles_naar_links(CalculatorState &s)
{
    for (int position = 0; position + 1 < rekenmachine_operanden; ++position)
        operand_veld(s, position) = operand_veld(s, position + 1);
    operand_veld(s, rekenmachine_operanden - 1).clear();
    s.E_notitie.clear();
    for (int step = 1; step < rekenmachine_stappen; ++step)
        operator_keuze(s, step) = operator_keuze(s, step + 1);
    operator_keuze(s, rekenmachine_stappen) = reken_maal;
}

void schuif_alles_naar_rechts(CalculatorState &s)
{
    for (int position = rekenmachine_operanden - 1; position > 0; --position)
        operand_veld(s, position) = operand_veld(s, position - 1);
    operand_veld(s, 0).clear();
    s.E_notitie.clear();
    for (int step = rekenmachine_stappen; step > 1; --step)
        operator_keuze(s, step) = operator_keuze(s, step - 1);
    operator_keuze(s, 1) = reken_maal;
}

void haakjes_wisselen(CalculatorState &s, int mode)
{
    clear_info_captions(s);
    const bool was_on = (mode == 1 && s.CB_haakjes1) || (mode == 2 && s.CB_haakjes2) || (mode == 3 && s.CB_haakjes3);
    s.CB_haakjes1 = !was_on && mode == 1;
    s.CB_haakjes2 = !was_on && mode == 2;
    s.CB_haakjes3 = !was_on && mode == 3;
    // The menu empties the line, a typed note too.
    s.E_notitie.clear();
}

} // namespace velmo::engineering
