#!/usr/bin/env python3
"""One road test: velmo-road over a sample project, then the checks.

    run_road.py --sample NAME --project data/samples/NAME.brp --driver velmo-road
                --outdir BUILD/road/NAME --known known-faults.txt [--soffice soffice]

velmo-road opens a copy of the sample (it writes the solver's files beside
the project, and the sample in the source tree stays as committed).  Exit
code 77 (CTest: skipped) when the sample is not committed yet or velmo-road
is not built; otherwise the checks' own exit code.
"""

import argparse
import os
import shutil
import subprocess
import sys
from pathlib import Path

SKIP = 77


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--sample", required=True)
    ap.add_argument("--project", required=True)
    ap.add_argument("--driver", default="")
    ap.add_argument("--outdir", required=True)
    ap.add_argument("--known", required=True)
    ap.add_argument("--soffice", default="")
    args = ap.parse_args()

    project = Path(args.project)
    if not project.is_file():
        print(f"road {args.sample}: the sample {project} is not committed yet: skipped")
        return SKIP
    if not args.driver or not Path(args.driver).is_file():
        print(f"road {args.sample}: velmo-road is not built: skipped")
        return SKIP

    outdir = Path(args.outdir)
    work = outdir.parent / f"{outdir.name}.project"
    tmp = outdir.parent / f"{outdir.name}.tmp"
    for d in (outdir, work, tmp):
        if d.exists():
            shutil.rmtree(d)
    work.mkdir(parents=True)
    tmp.mkdir(parents=True)
    copy = work / project.name
    shutil.copyfile(project, copy)

    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    env["TMPDIR"] = str(tmp)
    print(f"road {args.sample}: {args.driver} {copy} {outdir}", flush=True)
    run = subprocess.run([args.driver, str(copy), str(outdir)], env=env, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, text=True, errors="replace")
    sys.stdout.write(run.stdout)
    if run.stderr:
        sys.stdout.write(run.stderr)
    sys.stdout.flush()
    if run.returncode == 2:
        print(f"road {args.sample}: velmo-road could not open the sample (exit code 2)")
        return 1
    if run.returncode not in (0, 1):
        print(f"road {args.sample}: velmo-road ended with exit code {run.returncode}; the checks run on what it left")
    checker = Path(__file__).resolve().parent / "check_road.py"
    cmd = [sys.executable, "-B", str(checker), str(outdir), "--sample", args.sample, "--known", args.known,
           "--soffice", args.soffice]
    rc = subprocess.run(cmd, env=env).returncode
    if run.returncode not in (0, 1):
        return 1
    return rc


if __name__ == "__main__":
    sys.exit(main())
