#pragma once
// The conductor temperature of a zuded in operation, and its sheath surface temperature.
#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}

namespace velmo::sizing {

// Which temperature is asked: size number `size` with `parallel` cables; `use_current` takes
// `current` (A) as the load, otherwise the design current of the base record; with
// `leave_surface` or `use_current` set the surface temperature is not written. `code1`/`code2`
// are carried by the messages of a wrong size number.
struct ConductorTemperatureQuery {
    int size = 0;
    int parallel = 1;
    double current = 0;
    bool leave_surface = false;
    bool use_current = false;
    int code1 = 0;
    int code2 = 0;
};

// Conductor temperature in whole °C: the square law between ambient and maximum temperature at
// the load current per cable over the capacity per cable; `surface` receives the surface
// temperature unless the query leaves it alone. Large sections above the skin-effect limit that
// come out too hot are limited to half the maximum. A wrong size number or a parallel count
// below 1 sets `stop` and gives 0.
int bepaal_ader_temp(int module, int context, const QString &origin, const model::lijst2 &zuded,
                     const model::lijst5 &device, const model::lijst1 &base, const ConductorTemperatureQuery &query,
                     double &surface, bool &stop);
// The same on a zuded the caller may write: the steps of the calculation write into it and the
// call puts every field back as it found it, instead of working on a copy (a zuded is large,
// and this is asked for every size the sizing tries). `surface` may be one of its fields.
int bepaal_ader_temp(int module, int context, const QString &origin, model::lijst2 &zuded,
                     const model::lijst5 &device, const model::lijst1 &base, const ConductorTemperatureQuery &query,
                     double &surface, bool &stop);

} // namespace velmo::sizing
