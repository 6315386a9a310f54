#include "engineering/motor_tables.h"

#include "engineering/data_file.h"
#include "engineering/engine_message.h"
#include "services/guarded_math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmo::engineering {

namespace {

using MotorRow = std::array<double, 30>;

constexpr MotorRow kw_steps = {0.75, 1.1, 1.5, 2.2, 3, 3.7, 4, 5.5, 7.5, 11, 15, 18.5, 22, 30, 37,
                          45, 55, 75, 90, 110, 132, 150, 160, 185, 200, 220, 250, 300, 330, 375};

// [frequency 50/60][class IE2..IE4][poles 2, 4, 6]
constexpr MotorRow eff[2][3][3] = {
    {{{77.4, 79.6, 81.3, 83.2, 84.6, 85, 85.8, 87, 88.1, 89.4, 90.3, 90.9, 91.3, 92, 92.5, 92.9, 93.2, 93.8, 94.1, 94.3, 94.6, 94.7, 94.8, 94.9, 95, 95, 95, 95, 95, 95},
      {79.6, 81.4, 82.8, 84.3, 85.5, 86.2, 86.6, 87.7, 88.7, 89.8, 90.6, 91.2, 91.6, 92.3, 92.7, 93.1, 93.5, 94, 94.2, 94.5, 94.7, 94.8, 94.9, 95, 95.1, 95.1, 95.1, 95.1, 95.1, 95.1},
      {75.9, 78.1, 79.8, 81.8, 83.3, 84, 84.6, 86, 87.2, 88.7, 89.7, 90.4, 90.9, 91.7, 92.2, 92.7, 93.1, 93.7, 94, 94.3, 94.6, 94.7, 94.8, 94.9, 95, 95, 95, 95, 95, 95}},
     {{80.7, 82.7, 84.2, 85.9, 87.1, 87.6, 88.1, 89.2, 90.1, 91.2, 91.9, 92.4, 92.7, 93.3, 93.7, 94, 94.3, 94.7, 95, 95.2, 95.4, 95.5, 95.6, 95.7, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8},
      {82.5, 84.1, 85.3, 86.7, 87.7, 88.3, 88.6, 89.6, 90.4, 91.4, 92.1, 92.6, 93, 93.6, 93.9, 94.2, 94.6, 95, 95.2, 95.4, 95.6, 95.7, 95.8, 95.9, 96, 96, 96, 96, 96, 96},
      {78.9, 81, 82.5, 84.3, 85.6, 86.4, 86.8, 88, 89.1, 90.3, 91.2, 91.7, 92.2, 92.9, 93.3, 93.7, 94.1, 94.6, 94.9, 95.1, 95.4, 95.5, 95.6, 95.7, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8}},
     // IE4 by IEC 60034-30-1; a size between two of its ratings takes the lower one (the safe side).
     {{83.5, 85.2, 86.5, 88, 89.1, 89.1, 90, 90.9, 91.7, 92.6, 93.3, 93.7, 94, 94.5, 94.8, 95, 95.3, 95.6, 95.8, 96, 96.2, 96.2, 96.3, 96.3, 96.5, 96.5, 96.5, 96.5, 96.5, 96.5},
      {85.7, 87.2, 88.2, 89.5, 90.4, 90.4, 91.1, 91.9, 92.6, 93.3, 93.9, 94.2, 94.5, 94.9, 95.2, 95.4, 95.7, 96, 96.1, 96.3, 96.4, 96.4, 96.6, 96.6, 96.7, 96.7, 96.7, 96.7, 96.7, 96.7},
      {82.7, 84.5, 85.9, 87.4, 88.6, 88.6, 89.5, 90.5, 91.3, 92.3, 92.9, 93.4, 93.7, 94.2, 94.5, 94.8, 95.1, 95.4, 95.6, 95.8, 96, 96, 96.2, 96.2, 96.3, 96.3, 96.3, 96.3, 96.3, 96.3}}},
    // IE2 and IE3 at 60 Hz by IEC 60034-30-1 (the enclosed-motor values of US 10 CFR 431.25).
    // The 60 Hz table has no 3, 4, 132, 160 or 200 kW: such a size takes the rating below.
    {{{75.5, 82.5, 84, 85.5, 85.5, 87.5, 87.5, 88.5, 89.5, 90.2, 90.2, 91, 91, 91.7, 92.4, 93, 93, 93.6, 94.5, 94.5, 94.5, 95, 95, 95.4, 95.4, 95.4, 95.4, 95.4, 95.4, 95.4},
      {82.5, 84, 84, 87.5, 87.5, 87.5, 87.5, 89.5, 89.5, 91, 91, 92.4, 92.4, 93, 93, 93.6, 94.1, 94.5, 94.5, 95, 95, 95, 95, 95, 95, 95.4, 95.4, 95.4, 95.4, 95.4},
      {80, 85.5, 86.5, 87.5, 87.5, 87.5, 87.5, 89.5, 89.5, 90.2, 90.2, 91.7, 91.7, 93, 93, 93.6, 93.6, 94.1, 94.1, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 95}},
     {{77, 84, 85.5, 86.5, 86.5, 88.5, 88.5, 89.5, 90.2, 91, 91, 91.7, 91.7, 92.4, 93, 93.6, 93.6, 94.1, 95, 95, 95, 95.4, 95.4, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8},
      {85.5, 86.5, 86.5, 89.5, 89.5, 89.5, 89.5, 91.7, 91.7, 92.4, 93, 93.6, 93.6, 94.1, 94.5, 95, 95.4, 95.4, 95.4, 95.8, 95.8, 96.2, 96.2, 96.2, 96.2, 96.2, 96.2, 96.2, 96.2, 96.2},
      {82.5, 87.5, 88.5, 89.5, 89.5, 89.5, 89.5, 91, 91, 91.7, 91.7, 93, 93, 94.1, 94.1, 94.5, 94.5, 95, 95, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8, 95.8}},
     {{86, 87, 88.5, 89.5, 90, 91.5, 90.9, 91.5, 92.2, 92, 93, 93.7, 93.7, 94, 94, 94.6, 94.6, 95.1, 96, 96, 96.2, 96.4, 96.5, 96.8, 96.8, 96.8, 96.8, 96.8, 96.8, 96.8},
      {88.5, 89.5, 89.5, 92.5, 92.5, 92.5, 92, 93.7, 93.7, 94.4, 95, 95.6, 95.6, 96.1, 96.1, 96, 95.4, 95.4, 96.4, 96.8, 97, 97.2, 97.2, 97.2, 97.2, 97.2, 97.2, 97.2, 97.2, 97.2},
      {85.5, 90.5, 91.5, 92.5, 92.5, 92.5, 92, 93, 93, 93.7, 93.7, 95, 95.2, 95.3, 95.5, 95.5, 95.5, 96, 96, 96.8, 96.8, 96.8, 96.8, 96.8, 96.8, 96.8, 96.8, 96.8, 96.8, 96.8}}}};

// IE1 by IEC 60034-30-1 at 50 Hz, [poles 2, 4, 6] (its 2- and 4-pole rows are the same); a size
// between two of its ratings takes the lower one. 8-pole IE1 motors and IE1 at 60 Hz take the IE2
// row of their frequency and poles.
constexpr MotorRow ie1_50hz[3] = {
    {72.1, 75, 77.2, 79.7, 81.5, 81.5, 83.1, 84.7, 86, 87.6, 88.7, 89.3, 89.9, 90.7, 91.2,
     91.7, 92.1, 92.7, 93, 93.3, 93.5, 93.5, 93.8, 93.8, 94, 94, 94, 94, 94, 94},
    {72.1, 75, 77.2, 79.7, 81.5, 81.5, 83.1, 84.7, 86, 87.6, 88.7, 89.3, 89.9, 90.7, 91.2,
     91.7, 92.1, 92.7, 93, 93.3, 93.5, 93.5, 93.8, 93.8, 94, 94, 94, 94, 94, 94},
    {70, 72.9, 75.2, 77.7, 79.7, 79.7, 81.4, 83.1, 84.7, 86.4, 87.7, 88.6, 89.2, 90.2, 90.8,
     91.4, 91.9, 92.6, 92.9, 93.3, 93.5, 93.5, 93.8, 93.8, 94, 94, 94, 94, 94, 94}};

// The motors of a class, frequency and pole count that take the IE1 rows.
bool own_ie1_row(int frequency, int poles, int ie_class) { return ie_class == 1 && frequency == 1 && poles != 8; }

// IE2 and IE3 at 60 Hz, 8 poles, by IEC 60034-30-1 (the enclosed-motor values of US 10 CFR
// 431.25), a size between two ratings taking the rating below. Those tables end at 185 kW; the
// larger sizes keep its value, as the efficiency never falls with the power.
constexpr MotorRow eff_60hz_8pole[2] = {
    {74, 77, 82.5, 84, 84, 85.5, 85.5, 85.5, 88.5, 88.5, 89.5, 89.5, 91, 91, 91.7, 91.7, 93, 93, 93.6, 93.6, 93.6, 94.1, 94.1, 94.5, 94.5, 94.5, 94.5, 94.5, 94.5, 94.5},
    {75.5, 78.5, 84, 85.5, 85.5, 86.5, 86.5, 86.5, 89.5, 89.5, 90.2, 90.2, 91.7, 91.7, 92.4, 92.4, 93.6, 93.6, 94.1, 94.1, 94.1, 94.5, 94.5, 95, 95, 95, 95, 95, 95, 95}};

// IE2 to IE4 at 50 Hz, 8 poles, by IEC 60034-30-1: its interpolation formula (below) at its
// ratings, to one decimal, as its table gives them (the formula gives the 2-, 4- and 6-pole
// tables to within 0.05). A step between two of its ratings (3.7, 150, 185 kW) takes the lower
// one; from 200 kW on the value stays.
constexpr MotorRow eff_50hz_8pole[3] = {
    {66.2, 70.8, 74.1, 77.6, 80, 80, 81.9, 83.8, 85.3, 86.9, 88, 88.6, 89.1, 89.8, 90.3, 90.7, 91, 91.6, 91.9, 92.3, 92.6, 92.6, 93, 93, 93.5, 93.5, 93.5, 93.5, 93.5, 93.5},
    {75, 77.7, 79.7, 81.9, 83.5, 83.5, 84.8, 86.2, 87.3, 88.6, 89.6, 90.1, 90.6, 91.3, 91.8, 92.2, 92.5, 93.1, 93.4, 93.7, 94, 94, 94.3, 94.3, 94.6, 94.6, 94.6, 94.6, 94.6, 94.6},
    {78.4, 80.8, 82.6, 84.5, 85.9, 85.9, 87.1, 88.3, 89.3, 90.4, 91.2, 91.7, 92.1, 92.7, 93.1, 93.4, 93.7, 94.2, 94.4, 94.7, 94.9, 94.9, 95.1, 95.1, 95.4, 95.4, 95.4, 95.4, 95.4, 95.4}};

// IEC 60034-30-1 at 50 Hz below 0.75 kW, its ratings and [class IE1..IE4][poles 2, 4, 6, 8]. Kept
// apart from the 30 steps, which the power factors, starting and data files index. Every IE1 motor
// takes its own IE1 values here.
constexpr std::array<double, 7> small_kw = {0.12, 0.18, 0.20, 0.25, 0.37, 0.40, 0.55};
constexpr std::array<double, 7> small_eff_50hz[4][4] = {
    {{45.0, 52.8, 54.6, 58.2, 63.9, 64.9, 69.0},
     {50.0, 57.0, 58.5, 61.5, 66.0, 66.8, 70.0},
     {38.3, 45.5, 47.6, 52.1, 59.7, 61.1, 65.8},
     {31.0, 38.0, 39.7, 43.4, 49.7, 50.9, 56.1}},
    {{53.6, 60.4, 61.9, 64.8, 69.5, 70.4, 74.1},
     {59.1, 64.7, 65.9, 68.5, 72.7, 73.5, 77.1},
     {50.6, 56.6, 58.2, 61.6, 67.6, 68.8, 73.1},
     {39.8, 45.9, 47.4, 50.6, 56.1, 57.2, 61.7}},
    {{60.8, 65.9, 67.2, 69.7, 73.8, 74.6, 77.8},
     {64.8, 69.9, 71.1, 73.5, 77.3, 78.0, 80.8},
     {57.7, 63.9, 65.4, 68.6, 73.5, 74.4, 77.2},
     {50.7, 58.7, 60.6, 64.1, 69.3, 70.1, 73.0}},
    {{66.5, 70.8, 71.9, 74.3, 78.1, 78.9, 81.5},
     {69.8, 74.7, 75.8, 77.9, 81.1, 81.7, 83.9},
     {64.9, 70.1, 71.4, 74.1, 78.0, 78.7, 80.9},
     {62.3, 67.2, 68.4, 70.8, 74.3, 74.9, 77.0}}};

// A 50 Hz motor below 0.75 kW: the rating at or below its power (within 1 % of a rating, that
// rating), the safe side; the interpolation's coefficients held here are for 0.75 kW up. Below
// 0.12 kW, which the standard does not cover, the 0.12 kW value.
double small_motor_efficiency_50hz(int poles, int ie_class, double kw)
{
    std::size_t rating = 0;
    for (std::size_t i = 1; i < small_kw.size(); ++i) {
        if (small_kw[i] <= 1.01 * kw)
            rating = i;
    }
    const int pole_column = poles <= 2 ? 0 : poles == 4 ? 1 : poles == 6 ? 2 : 3;
    return small_eff_50hz[std::clamp(ie_class, 1, 4) - 1][pole_column][rating];
}

// The 8-pole row of a frequency and class, where one is held; IE1 takes the IE2 row (no 8-pole
// IE1 values are held).
const MotorRow *eight_pole_row(int frequency, int ie_class)
{
    if (frequency == 1)
        return &eff_50hz_8pole[std::clamp(ie_class, 2, 4) - 2];
    if (ie_class <= 3)
        return &eff_60hz_8pole[std::max(ie_class, 2) - 2];
    return nullptr;
}

// IEC 60034-30-1's efficiency of a 50 Hz IE2 to IE4 motor of 0.75 to 200 kW at a power between
// its ratings: eta = A x^3 + B x^2 + C x + D with x = log10(P / 1 kW); [class][poles 2, 4, 6, 8].
double iec_interpolated_50hz(int ie_class, int poles, double kw)
{
    static constexpr double c[3][4][4] = {
        {{0.2972, -3.3454, 13.0651, 79.077}, {0.0278, -1.9247, 10.4395, 80.9761}, {0.0148, -2.4978, 13.247, 77.5603}, {2.1311, -12.029, 26.719, 69.735}},
        {{0.3569, -3.3076, 11.6108, 82.2503}, {0.0773, -1.8951, 9.2984, 83.7025}, {0.1252, -2.613, 11.9963, 80.4769}, {0.7189, -5.1678, 15.705, 77.074}},
        {{0.34, -3.0479, 10.293, 84.8208}, {0.2412, -2.3608, 8.446, 86.8321}, {0.3598, -3.2107, 10.7933, 84.107}, {0.6556, -4.7229, 13.977, 80.247}}};
    const double *k = c[std::clamp(ie_class, 2, 4) - 2][poles <= 2 ? 0 : poles == 4 ? 1 : poles == 6 ? 2 : 3];
    const double x = std::log10(kw);
    return ((k[0] * x + k[1]) * x + k[2]) * x + k[3];
}

// 50 Hz power factors [class IE2, IE3][poles 2, 4, 6]; IE1 uses the IE2 rows, IE4 the IE3 rows.
constexpr MotorRow pf[2][3] = {
    {{0.8, 0.8, 0.81, 0.81, 0.81, 0.86, 0.86, 0.86, 0.86, 0.86, 0.86, 0.86, 0.86, 0.86, 0.87, 0.87, 0.87, 0.87, 0.88, 0.88, 0.88, 0.88, 0.88, 0.88, 0.88, 0.88, 0.89, 0.89, 0.89, 0.89},
     {0.73, 0.74, 0.75, 0.76, 0.77, 0.79, 0.81, 0.81, 0.81, 0.81, 0.81, 0.82, 0.82, 0.82, 0.82, 0.83, 0.83, 0.83, 0.83, 0.83, 0.83, 0.84, 0.84, 0.85, 0.85, 0.85, 0.86, 0.86, 0.86, 0.86},
     {0.65, 0.65, 0.65, 0.65, 0.65, 0.66, 0.68, 0.69, 0.7, 0.72, 0.75, 0.75, 0.77, 0.78, 0.8, 0.81, 0.81, 0.81, 0.81, 0.81, 0.81, 0.82, 0.82, 0.82, 0.82, 0.83, 0.83, 0.84, 0.84, 0.84}},
    {{0.8, 0.8, 0.81, 0.81, 0.81, 0.86, 0.86, 0.86, 0.86, 0.86, 0.86, 0.86, 0.86, 0.86, 0.87, 0.87, 0.87, 0.87, 0.88, 0.88, 0.88, 0.88, 0.88, 0.88, 0.88, 0.88, 0.89, 0.89, 0.89, 0.89},
     {0.73, 0.74, 0.75, 0.76, 0.77, 0.79, 0.81, 0.81, 0.81, 0.81, 0.81, 0.82, 0.82, 0.82, 0.82, 0.83, 0.83, 0.83, 0.83, 0.84, 0.84, 0.85, 0.85, 0.85, 0.85, 0.85, 0.86, 0.86, 0.86, 0.86},
     {0.65, 0.65, 0.65, 0.65, 0.65, 0.66, 0.68, 0.69, 0.7, 0.72, 0.75, 0.75, 0.77, 0.78, 0.8, 0.81, 0.81, 0.81, 0.81, 0.81, 0.81, 0.82, 0.82, 0.82, 0.82, 0.85, 0.85, 0.85, 0.85, 0.85}}};

int pole_index(int poles)
{
    return poles <= 2 ? 0 : (poles == 4 ? 1 : 2);
}

// Rows exist for 2, 4 and 6 poles; slower motors use the 6-pole row.
int table_poles(int rpm)
{
    return std::min(toerental_naar_aantalpolen(rpm), 6);
}

int table_class(int ie)
{
    return std::clamp(ie, 1, 4);
}

// Efficiency factor of a converter-fed motor at operating speed A (rated speed = 50).
double speed_factor(int rpm_nominaal, double a, int &error_code)
{
    static constexpr double c[4][5] = {
        {5.2070038338, -0.61114584982, 0.029753671296, -0.00060330948885, 4.3807674017e-6},
        {-0.3092701303, 0.11548099788, -0.0041394013487, 7.0163987175e-5, -4.6188396139e-7},
        {-0.084277507571, 0.079898769306, -0.0024927925667, 3.7998586185e-5, -2.2856044762e-7},
        {3.442773711, -0.36432084065, 0.017844583601, -0.00036165235726, 2.6189366111e-6}};
    const int row = rpm_nominaal <= 901 ? 0 : rpm_nominaal <= 1200 ? 1 : rpm_nominaal <= 1801 ? 2 : 3;
    double f = 0;
    for (int k = 0; k <= 4; ++k) {
        int code = 0;
        const double term = services::Power_(a, k, code);
        if (code != 0)
            error_code = code;
        else
            f += c[row][k] * term;
    }
    return f;
}

} // namespace

double mr_kw(int step)
{
    return kw_steps.at(step - 1);
}

double mr_eff(int frequency, int poles, int ie_class, int step)
{
    if (poles == 8) {
        if (const MotorRow *row = eight_pole_row(frequency, ie_class))
            return row->at(step - 1);
    }
    if (own_ie1_row(frequency, poles, ie_class))
        return ie1_50hz[pole_index(poles)].at(step - 1);
    return eff[frequency - 1][std::clamp(ie_class, 2, 4) - 2][pole_index(poles)].at(step - 1);
}

double mr_pf(int poles, int ie_class, int step)
{
    return pf[std::clamp(ie_class, 2, 3) - 2][pole_index(poles)].at(step - 1);
}

int motor_vermogen_stap(double kw)
{
    // A size within 1 % of a rating is that rating (a 2 hp motor entered as 1.49 kW).
    int step = 1;
    for (int i = 1; i < 30; ++i) {
        if (kw_steps[i] <= 1.01 * kw)
            step = i + 1;
    }
    return step;
}

int toerental_naar_aantalpolen(int rpm)
{
    if (rpm <= 450)
        return 16;
    if (rpm <= 600)
        return 12;
    if (rpm <= 720)
        return 10;
    if (rpm <= 900)
        return 8;
    if (rpm <= 1200)
        return 6;
    if (rpm <= 1800)
        return 4;
    return 2;
}

namespace {

// The efficiency in percent of a row at a shaft power: the rating's value, or between two
// ratings that of the rating below; at 50 Hz below 0.75 kW the small motors' table. At 50 Hz
// every power from 0.75 to 200 kW that is no rating takes the standard's interpolation instead
// (IE2 to IE4), at most the rating above.
double row_efficiency(int frequency, int poles, int ie_class, double kw)
{
    if (frequency == 1 && 1.01 * kw < kw_steps[0])
        return small_motor_efficiency_50hz(poles, ie_class, kw);
    const int step = motor_vermogen_stap(kw);
    const double rated = mr_eff(frequency, poles, ie_class, step);
    const double rating = kw_steps[step - 1];
    if (frequency != 1 || own_ie1_row(frequency, poles, ie_class) || kw < kw_steps[0] || kw >= 200 || std::abs(kw - rating) <= 1e-9 * rating)
        return rated;
    // Within 1 % below a rating the step is that rating, which is then the one above.
    const int above = kw < rating ? step : std::min(step + 1, 30);
    return std::min(iec_interpolated_50hz(ie_class, poles, kw), mr_eff(frequency, poles, ie_class, above));
}

} // namespace

bool rendement_in_tabel(const MotorRendementVraag &motor)
{
    if (!motor.acdc_is_ac || table_class(motor.ie) != 1)
        return true;
    if (!motor.is_50hz)
        return false;
    // Below 0.75 kW the small motors' table holds IE1 of 8 poles too.
    return toerental_naar_aantalpolen(motor.rpm_nominaal) < 8 || 1.01 * motor.kw < kw_steps[0];
}

bool rendement_van_typeplaat(double typeplaat) { return typeplaat > 0; }

std::optional<double> bekend_motorrendement(const MotorRendementVraag &motor, double typeplaat, int &error_code)
{
    error_code = 0;
    if (rendement_van_typeplaat(typeplaat))
        return typeplaat / 100;
    if (rendement_in_tabel(motor))
        return motor_rendement(motor, error_code);
    return std::nullopt;
}

double motor_rendement(const MotorRendementVraag &motor, int &error_code)
{
    const auto &[kw, fasen_is_3, acdc_is_ac, ie, rpm_nominaal, rpm_bedrijf, is_50hz, met_frequentieomvormer,
                 tweetoeren_of_ster_driehoek] = motor;
    error_code = 0;
    if (!acdc_is_ac) {
        if (kw < 0.2)
            return 0.60;
        if (kw < 0.5)
            return 0.70;
        if (kw < 1)
            return 0.75;
        if (kw < 10)
            return 0.85;
        if (kw < 100)
            return 0.87;
        return 0.875;
    }
    const int poles = toerental_naar_aantalpolen(rpm_nominaal);
    const int frequency = is_50hz ? 1 : 2;
    const int ie_class = table_class(ie);
    // A motor with a row of its own takes it as it stands; slower ones take the 6-pole row less
    // a factor for their speed, but never more than an 8-pole motor.
    const MotorRow *eight = eight_pole_row(frequency, ie_class);
    const bool own_row = poles <= 6 || (poles == 8 && eight);
    double percent = row_efficiency(frequency, own_row ? poles : 6, ie_class, kw);
    if (!own_row) {
        double slow = 1;
        switch (poles) {
        case 8: slow = 0.99; break;
        case 10: slow = 0.98; break;
        case 12: slow = 0.96; break;
        case 16: slow = 0.94; break;
        default: break;
        }
        percent *= slow;
        if (eight)
            percent = std::min(percent, row_efficiency(frequency, 8, ie_class, kw));
    }
    double eta = percent / 100.0;
    if (!fasen_is_3)
        eta *= 0.9;
    if (met_frequentieomvormer) {
        eta *= kw < 120 ? 0.985 : 0.97;
        const double a = rpm_nominaal != 0 ? double(rpm_bedrijf) / rpm_nominaal * 50.0 : 50.0;
        eta *= speed_factor(rpm_nominaal, a, error_code);
    } else if (tweetoeren_of_ster_driehoek) {
        eta *= 0.99;
    }
    // The lowest the tables give is 31.0 % (IE1, 8 poles, 0.12 kW at 50 Hz); single-phase (0.9) and
    // fed by a converter at its rated speed (0.985) that is 27.5 %: only less is no table value.
    if (eta < 0.27 || eta > 0.97) {
        meld(kind_error, QString(),
             engineering::bericht_teksten(QStringLiteral("engineering.program_error.motor_efficiency")));
    }
    return eta;
}

double cosinus_standaardmotor(double kw, int ie, int rpm)
{
    if (kw <= 0.05)
        return 0.7;
    return mr_pf(table_poles(rpm), table_class(ie), motor_vermogen_stap(kw));
}

double cosinus_tijdens_aanloop(double kw, bool met_frequentieomvormer, bool acdc_is_ac)
{
    if (!acdc_is_ac)
        return 1;
    if (met_frequentieomvormer)
        return 0.95;
    static constexpr struct { double below; double cos; } steps[] = {
        {0.5, 0.70}, {1, 0.67}, {5, 0.62}, {10, 0.51}, {30, 0.41}, {50, 0.36},
        {100, 0.30}, {200, 0.22}, {350, 0.19}, {500, 0.13}, {1000, 0.08}};
    for (const auto &s : steps) {
        if (kw < s.below)
            return s.cos;
    }
    return 0.07;
}

double sinus_tijdens_aanloop(double kw, bool met_frequentieomvormer, bool acdc_is_ac)
{
    if (!acdc_is_ac)
        return 0;
    return std::sin(std::acos(cosinus_tijdens_aanloop(kw, met_frequentieomvormer, acdc_is_ac)));
}

std::optional<MotorList> lees_motorlijst(int freq, const QString &data_folder, int context_number)
{
    const QString name = (freq == 60 || freq == 120) ? QStringLiteral("motor60.dat") : QStringLiteral("motor50.dat");
    const QString path = data_pad(data_folder, name);
    const auto lines = lees_data_regels(path, context_number);
    if (!lines)
        return std::nullopt;
    MotorList list;
    bool first = true;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QString token = lines->at(i).simplified().section(QLatin1Char(' '), 0, 0);
        if (token.isEmpty())
            continue;
        bool ok = false;
        const double value = token.toDouble(&ok);
        // A value that reads as nothing would round every motor to a wrong size or efficiency.
        if (!ok || !std::isfinite(value) || value <= 0) {
            const QString where = path + QStringLiteral(", ") + QString::number(i + 1) + QStringLiteral(": ") + lines->at(i);
            meld(kind_error, QString(),
                 engineering::bericht_teksten(QStringLiteral("engineering.motor.list_line_not_number"), {where}));
            return std::nullopt;
        }
        if (first)
            list.factor = value;
        else
            list.kw.append(value);
        first = false;
    }
    return list;
}

void zoek_standaard_motor_uit_range(double &kw, double &lijst_factor, int freq, bool uit_standaard_reeks,
                                    const QString &data_folder, bool &file_missing, bool *found_size)
{
    if (!uit_standaard_reeks)
        return;
    if (found_size)
        *found_size = false;
    const std::optional<MotorList> list = lees_motorlijst(freq, data_folder, 970);
    if (!list) {
        file_missing = true;
        return;
    }
    lijst_factor = list->factor;
    double last = 0;
    bool found = false;
    for (const double size : list->kw) {
        last = size;
        if (kw <= last + 0.0001) {
            found = true;
            break;
        }
    }
    if (found)
        kw = last;
    if (found_size)
        *found_size = found;
}

} // namespace velmo::engineering
