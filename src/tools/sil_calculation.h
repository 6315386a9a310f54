#pragma once
// A rough estimate of the safety integrity level of one safety function: the level the risk
// graph asks (consequence C, exposure F, avoidance P, demand rate W, as in IEC 61508-5 and
// IEC 61511-3), the level a chain of up to eight components reaches by its safe failure
// fractions and the architectural constraints of IEC 61508-2, and the verdict of the two.
#include <optional>

namespace velmo::model {
struct lijst81;
}

namespace velmo::tools {

// The level "more than SIL 4": the risk graph's "one safety system is not enough" (C4, W3).
inline constexpr int sil_boven_4 = 5;

// A safe failure fraction limited to 0 … 100 %.
double check_fk(double sff);

// The reliability factor of one position of the chain from the SFF `a` of its component and
// `b` of the component parallel to it (percent; 0 means absent); an empty position gives 1.
double fb(double a, double b);

// The level the risk graph asks: 0 none, 1 … 4, or sil_boven_4. Empty while a parameter that
// decides it has no choice (0 or out of range).
std::optional<int> benodigd_sil(int c, int f, int p, int w);

// The product of the eight positions' factors.
double sil_product(const model::lijst81 &sil);

// The level reached by the product `q` of the chain: 0 none, 1 … 4.
int bereikt_sil(double q, bool simpel, int redundant);

enum class SilOordeel { geen, betrouwbaarder, precies, onvoldoende };

struct SilResult {
    std::optional<int> nodig;
    int bereikt = 0;
    double q = 1;
    SilOordeel oordeel = SilOordeel::geen;
};

// The whole calculation; SFF fields outside 0 … 100 % (from a file) are limited in the record.
SilResult bereken_sil(model::lijst81 &sil);

} // namespace velmo::tools
