#pragma once
// The list of 2000 rows on three levels of boards, for the runs on one thread and on eight.
#include "list/parallel/parallel_walk_fixture.h"

namespace velmo::list::parallel_fixture {

class ParallelWalk2000 : public ParallelWalk {
protected:
    void SetUp() override
    {
        ParallelWalk::SetUp();
        bench::fill_three_level_list();
    }
};

}  // namespace velmo::list::parallel_fixture
