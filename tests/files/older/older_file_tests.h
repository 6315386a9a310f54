#pragma once
// The tests every older version's executable runs on its own layout (each instantiates them for
// its version): the format's counts, the Open with its notice and Save, refused damage and the
// fuzz run. An executable whose version costs more may take them in parts.
#include "files/older/older_damage_tests.h"
#include "files/older/older_format_tests.h"
#include "files/older/older_mutant_tests.h"
