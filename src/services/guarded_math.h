#pragma once
// Mathematical functions that never fail: each sets its error flag to 0, and on an argument
// outside its domain or a result out of range sets it (to 1, -1 for Power_) and returns 0,
// so that a calculation can carry on and report. A NaN argument always sets the flag.

namespace velmo::services {

// π to the eleven decimals the program's formulas have always carried, so that their results
// keep their last digits.
inline constexpr double pi = 3.14159265359;

double tien_pwr_x(double x, int &fout);           // 10^x for -37 <= x <= 37
double Power_(double a, double b, int &fout);     // a^b, refused beyond e^83 (flag -1)
double log(double x, int &fout);                  // base-10 logarithm for x > 1e-37
double nat_log(double x, int &fout);              // ln x for x > 0
double exponent(double x, int &fout);             // e^x for x <= 88
double wortel(double x, int &fout);               // square root for x > 0
double tan(double x, int &fout);                  // for |cos x| > 1e-15
double arccos(double x, int &fout);               // for 0 < x < 1
double arcsin(double x, int &fout);               // for -1 <= x <= 1
double maal(double a, double b, int &fout);       // a * b below 1e38
double gedeeld(double a, double b, int &fout);    // a / b below 1e37; b = 0 sets the flag

// x to the power n by repeated multiplication; 1 for n <= 0.
double kapitalisatie(double x, int n);
double grad_naar_rad(double x, bool convert);
double rad_naar_grad(double x, bool convert);
// The sine belonging to a power factor (0 for a factor of 1); a factor of magnitude above 1
// (or not a number) is reported and taken as 0.85.
double cos_naar_sin(double c);

} // namespace velmo::services
