#pragma once
// How many processors the process may run on: the processors of its
// affinity mask (a process started under `taskset -c 0,1` gets 2), or the
// machine's count where the mask cannot be read; at least 1.  Work split
// over threads sizes itself by this, so that a process held to few cores
// does not start more workers than it can run.

int AfxGetUsableProcessorCount();
