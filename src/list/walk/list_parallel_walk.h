// The rows of one walk of the list calculation sized on several threads. The rows are read in
// order on the run's own thread; the ordinary rows are sized on a pool as they are read, each in
// its own records, and taken over in row order, so that the walk ends as the sequential one does.
// Whatever a row's reading or sizing wants to show (a message, a notice, a question) or to
// change beside its own records is refused there; the walk then goes back to where the rows
// of the unfinished group began and walks on one row at a time, as it would on one thread.
#pragma once

namespace velmo::list {

struct ListWalk;
struct RowEvaluation;
struct WalkState;

// The number of threads a walk sizes its rows on: 1 sizes every row on the run's own thread in
// order. Unless set here it is the setting "Velmolijst_rekendraden", read at each walk: a whole
// number from 1 to 64; 0, a blank or no value is the threads the machine runs at once
// (QThread::idealThreadCount(), at most 64); any other value is not taken and leaves 1.
int velmolijst_rekendraden();
// 1 to 64 is taken; anything else hands the number back to the setting.
void zet_velmolijst_rekendraden(int aantal);
// The rows a walk must size before they go to the pool (16; 0 or less sets that again): fewer
// are walked row by row.
void zet_velmolijst_pool_vanaf(int rijen);

// The rows a walk must size before they go to the pool.
int velmolijst_pool_vanaf();

// The rows of a walk sized in groups on the pool, with the outcome of the walk in order (the
// rows after the walk's start on `draden` threads; returns the last row entered), for the walks
// of `evaluator`: the run installs them with its own evaluator (list/run/list_parallel_rows).
using EvaluatorPointer = void (*)(RowEvaluation &);
using ParallelRows = int (*)(WalkState &state, int draden, bool &gestopt_bij_regel);
void set_parallel_rows(EvaluatorPointer evaluator, ParallelRows rows);

// The walk's mode sizes its rows with the evaluator the installed groups go with.
bool walk_kan_parallel(const ListWalk &walk);

}  // namespace velmo::list
