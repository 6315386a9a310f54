#include "services/guarded_math.h"

#include "services/boodschap.h"
#include "services/catalogue.h"

#include <cmath>

namespace velmo::services {
namespace {

constexpr double ln10 = 2.302585093;

double refused(int &fout, int flag = 1)
{
    fout = flag;
    return 0;
}

} // namespace

double tien_pwr_x(double x, int &fout)
{
    fout = 0;
    if (!(x >= -37 && x <= 37))
        return refused(fout);
    return std::exp(x * ln10);
}

double Power_(double a, double b, int &fout)
{
    fout = 0;
    if (!std::isfinite(a) || !std::isfinite(b))
        return refused(fout, -1);
    if (std::fabs(a) < 1e-15)
        a = 0;
    if (std::fabs(b) < 1e-15)
        b = 0;
    if (a == 0)
        return 0;
    if (b == 0)
        return 1;
    if (a < 0)
        return refused(fout, -1);
    const double t = b * std::log(a);
    if (t > 83 || (b < 0 && -t > 83))
        return refused(fout, -1);
    return b < 0 ? 1 / std::exp(-t) : std::exp(t);
}

double log(double x, int &fout)
{
    fout = 0;
    if (!(x > 1e-37) || std::isinf(x))
        return refused(fout);
    return std::log(x) / ln10;
}

double nat_log(double x, int &fout)
{
    fout = 0;
    if (!(x > 0) || std::isinf(x))
        return refused(fout);
    return std::log(x);
}

double exponent(double x, int &fout)
{
    fout = 0;
    if (!(x <= 88))
        return refused(fout);
    return std::exp(x);
}

double wortel(double x, int &fout)
{
    fout = 0;
    if (!(x > 0) || std::isinf(x))
        return refused(fout);
    return std::sqrt(x);
}

double tan(double x, int &fout)
{
    fout = 0;
    const double c = std::cos(x);
    if (!(std::fabs(c) > 1e-15))
        return refused(fout);
    return std::sin(x) / c;
}

double maal(double a, double b, int &fout)
{
    fout = 0;
    if (a == 0 || b == 0)
        return 0;
    if (!(std::log(std::fabs(a)) + std::log(std::fabs(b)) < std::log(1e38)))
        return refused(fout);
    return a * b;
}

double gedeeld(double a, double b, int &fout)
{
    fout = 0;
    if (std::fabs(a) < 1e-37)
        return 0;
    if (b == 0 || !(std::log(std::fabs(a)) + std::log(1 / std::fabs(b)) < std::log(1e37)))
        return refused(fout);
    return a / b;
}

double arccos(double x, int &fout)
{
    fout = 0;
    if (!(1 - x * x > 1e-30 && x > 1e-37))
        return refused(fout);
    const double q = gedeeld(std::sqrt(1 - x * x), x, fout);
    return fout != 0 ? 0 : std::atan(q);
}

double arcsin(double x, int &fout)
{
    const double x2 = maal(x, x, fout);
    if (fout != 0)
        return 0;
    if (x2 > 1)
        return refused(fout);
    if (x2 == 1)
        return x > 0 ? pi / 2 : -pi / 2;
    return std::atan(x / std::sqrt(1 - x2));
}

double kapitalisatie(double x, int n)
{
    // Long runs go through pow, which gives the same product without n multiplications.
    if (n > 1000)
        return std::pow(x, n);
    double result = 1;
    for (int i = 0; i < n; ++i)
        result *= x;
    return result;
}

double grad_naar_rad(double x, bool convert) { return convert ? x * pi / 180 : x; }
double rad_naar_grad(double x, bool convert) { return convert ? x * 180 / pi : x; }

double cos_naar_sin(double c)
{
    // cos φ = 1 (a resistive load) gives sin φ = 0; only a cosine above 1 is refused.
    if (!(c * c <= 1)) {
        services::toon_bericht(QStringLiteral("services.cosphi.above_one_set_default"));
        c = 0.85;
    }
    return std::sqrt(1 - c * c);
}

} // namespace velmo::services
