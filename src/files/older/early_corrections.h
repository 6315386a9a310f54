// The corrections of data read from files of versions 6.6.0 to 7.0.1, each a row of the
// correction table (version_corrections.cpp): protection rows and circuit codes of files before
// 6.7.0, the transformer coupling before 6.7.1, the generator and PV inverter data before 6.7.2,
// the special conductor limits and the supply's short-circuit choice before 6.8.1, and the
// series devices before 7.0.2.
#pragma once

namespace velmo::model {
struct DataModel;
}

namespace velmo::files {

void correction_before_670(model::DataModel& m);
void correction_before_671(model::DataModel& m);
void correction_before_672(model::DataModel& m);
void correction_before_681(model::DataModel& m);
void correction_before_702(model::DataModel& m);

}  // namespace velmo::files
