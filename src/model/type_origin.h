// The origin line of a type-table message: which module and which part of it asked.
#pragma once

#include "model/origin.h"

#include <QString>

namespace velmo::model {

QString type_origin(const model::Origin &origin);

} // namespace velmo::model
