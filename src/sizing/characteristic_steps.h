#pragma once
// The evaluation of one device characteristic in progress, shared by the steps that read the
// fuse and user curves and those of the breakers and relays.
#include <QString>

#include <cstddef>

namespace velmo::model {
struct lijst1;
struct lijst5;
struct veiligheidtype;
}

namespace velmo::sizing {

struct Karakteristiek;

struct KarakteristiekEvaluatie {
    int module = 0;
    int context = 0;
    QString text;                       // the caller's context text
    const model::lijst5 *device = nullptr;
    const model::lijst1 *base = nullptr;
    const model::veiligheidtype *type = nullptr;
    int kind = 0;
    double t0 = 0;                      // the time as passed in, s
    double i_zek = 0;                   // the rating, A
    bool right = false;                 // right side of the band (else left)
    int e1 = 0;
    int e2 = 0;
    QString concerns_given[3];          // what the characteristic concerns: Dutch, English, German
    const Karakteristiek *file = nullptr;
    bool stop = false;

    // "E1/E2" as the messages show it.
    QString error_numbers() const;
    // The device type's description in the interface language.
    QString description() const;
    // The origin line of the messages.
    QString origin() const;
    // What the characteristic concerns as the messages append it in `language` (0 Dutch,
    // 1 English, 2 German); composed only for a message, which most evaluations never give.
    QString concerns(int language) const;
    // The out-of-range message of a curve that ends before the time asked for; `suffix` ends
    // the error numbers ("/2)" and so on), `number_word` is "nr." or "no".
    // The out-of-range message of `key` (a row that varies only in its error-number words).
    void report_out_of_range(QStringView key, const QString &suffix) const;
};

// The multiple at time `t` on the curve of the characteristic file from row `first` on (a time
// and a multiple per row): the first point as stored when `t` lies before it, else the
// interpolation between the points around `t`, whose multiples hold for the cabinet's
// temperature. A curve that ends before `t` is reported (`suffix` ends its error numbers) and
// sets the stop flag.
double curve_rows_multiple(KarakteristiekEvaluatie &e, std::size_t first, double t, const QString &suffix);

// Straight-line interpolation on log-log axes between (t1, i1) and (t2, i2) at t. A time that
// is not positive, two equal times or a time that falls are reported and set the stop flag.
double bereken_tussen_liggend_punt(KarakteristiekEvaluatie &e, double t, double t1, double i1, double t2, double i2);

// The current in A of the breaker and relay kinds (data-file kinds 4, 9, 20, 85; electronic
// trips 5; inverse-time relays 10; definite-time relays 16, 17), capped by the magnetic or
// instantaneous trip; 0 with the stop flag set on a failure.
double bereken_ik_automaat_soorten(KarakteristiekEvaluatie &e);

} // namespace velmo::sizing
