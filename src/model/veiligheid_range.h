// The series of standard ratings that applies to a protection device, and the number of
// devices in parallel.
#pragma once

namespace velmo::model {

struct lijst5;

// IEC 60898-1 covers circuit-breakers for household and similar installations up to 125 A.
inline constexpr double installatieautomaat_grootste = 125.0;

// A breaker with a data file and a fixed magnetic release (the B, C and D types): an MCB to
// IEC 60898-1, which exists up to `installatieautomaat_grootste`.
bool is_installatieautomaat(const lijst5 &device);

// The largest rating (A) the device can have: the last of its series, for an MCB at most 125 A.
double grootste_zekering(const lijst5 &device);

// The count of the device's series: fuses, transformer fuses, or circuit breakers (every
// other device); for an MCB only the sizes up to 125 A, so that every choice stops there.
int haal_beveiliging_aantal_uit_range(const lijst5 &device);

// The rating (A) at position `index` of the device's series; a position past the count (or
// below 0) is reported as a program error and gives 0.
double haal_zekering_uit_range(int index, const lijst5 &device);

// The devices in parallel: the user's count times the count added for a rating beyond the
// series, each at least 1 (a count left at 0 means one device: it must never zero or divide a
// current), at most the program's maximum; reaching it is told (with `error_number`) and sets
// `limited`, which is otherwise left as it was.
int fuse_parallel_totaal(const lijst5 &device, int error_number, bool &limited);
int fuse_parallel_totaal(const lijst5 &device, int error_number);

} // namespace velmo::model
