#!/usr/bin/env python3
"""Check the fitting programs against an exact computation.

For each job the built program is run in a scratch folder and its "RESULTS"
is read. Then, with mpmath, at the program's reported r0:

  (a) the least-squares fit of the function as the program tabulates it
      (the cubic Hermite interpolant of its grid values and slopes), solved
      exactly: fit error and coefficients, and the normal matrix's condition;
  (b) the same fit of the true analytic function the grid samples;
  (c) the r0 that minimises the exact fit error, for both functions, set
      against the reported r0 and its "r0 UNCERTAINTY".

The integrals are exact up to the working precision: the grid function is a
cubic on each grid interval, so Gauss-Legendre quadrature with enough nodes
per interval integrates r^p F(r) without error; the true functions are
integrated on the same intervals (split at their cuts), where a few more
nodes than the polynomial degree leave an error far below 1e-40. The
projections use moments of F and the binomial expansion of (r0 - r)^(k m)
when the multiplier is a whole number, and are integrated afresh at each r0
otherwise (DirectFit); the normal matrix is the closed form
r0^((k+l)m+2n+3) B(2n+3, (k+l)m+1). With A c = b exact, the fit error is
the integral of r^2 F^2 minus c.b. Work runs at WORK_DPS digits so that at
least 40 survive the cancellations (the digits lost are checked per job).

Run from the project folder, after a Release build into build-rel/:
    python3 bench/accuracy/accuracy_check.py
"""

import argparse
import bisect
import math
import os
import shutil
import subprocess
import sys
import time

import mpmath
from mpmath import mp, mpf

WORK_DPS = 110
CHECK_DIGITS = 40

HERE = os.path.dirname(os.path.abspath(__file__))
PROJECT = os.path.dirname(os.path.dirname(HERE))

# --------------------------------------------------------------------------
# Job files


def value_records(path):
    """The records of a job file, line by line, without their line ends."""
    with open(path, encoding="latin-1") as f:
        return [line.rstrip("\r\n") for line in f]


def first_token(record):
    return record.replace(",", " ").split()[0]


def read_zmt(path):
    rec = value_records(path)
    return {
        "r0_min": float(first_token(rec[1])),
        "r0_max": float(first_token(rec[2])),
        "n": int(first_token(rec[4])),
        "m": float(first_token(rec[6])),
        "N": int(first_token(rec[8])),
        "nsearch": int(first_token(rec[10])),
        "niter": int(first_token(rec[12])),
    }


def read_lists(rec, start, nfun, kinds):
    """Value lists that follow one label each, from record index start."""
    out, i = [], start
    for kind in kinds:
        i += 1  # the label
        out.append([kind(first_token(rec[i + j])) for j in range(nfun)])
        i += nfun
    return out


def read_function(program, path):
    rec = value_records(path)
    if program == "ZMT_FDP":
        return {"table": first_token(rec[1])}
    job = {"ndata": int(first_token(rec[1])), "nfun": int(first_token(rec[3])),
           "r_last": float(first_token(rec[5]))}
    nfun = job["nfun"]
    if program in ("ZMT_EXP", "ZMT_GAUSS"):
        job["pow"], job["coef"], job["expo"] = read_lists(rec, 6, nfun, (int, float, float))
    elif program == "ZMT_TEXP":
        job["delta"] = float(first_token(rec[7]))
        job["box"] = int(first_token(rec[9]))
        job["pow"], job["coef"], job["expo"] = read_lists(rec, 10, nfun, (int, float, float))
    elif program == "ZMT_HARM":
        job["hbar"] = float(first_token(rec[7]))
        job["coef"], job["force"], job["mass"], job["nq"] = read_lists(rec, 8, nfun, (float, float, float, int))
    return job


def write_records(path, records):
    with open(path, "w", encoding="latin-1", newline="") as f:
        f.write("".join(str(r) + "\r\n" for r in records))


def zmt_records(r0_min, r0_max, n, m, N, nsearch=200, niter=10):
    return ["Interval for searching the optimal R0:", r0_min, r0_max, "ZMT power (n):", n, "Multiplier N:", m,
            "ZMT terms number (kmax):", N, "Searching points:", nsearch, "Iterations number (niter):", niter]


def radial_records(count_label, ndata, rlast, pows, coefs, expos, extra=()):
    return (["DATA NUMBER:", ndata, count_label, len(pows), "LAST VALUE OF R:", rlast, *extra, "R POWER:", *pows,
             "EXPONENTIAL FUNCTIONS COEFFICIENTS:", *coefs, "EXPONENTIAL FUNCTIONS EXPONENTS:", *expos])


def harmonic_records(ndata, rlast, hbar, coefs, forces, masses, nq):
    return (["DATA NUMBER:", ndata, "NUMBER OF HARMONIC OSCILLATOR WAVE FUNCTIONS:", len(coefs), "LAST VALUE OF R:",
             rlast, "REDUCED PLANCK CONSTANT:", hbar, "HARMONIC OSCILLATOR WAVE FUNCTIONS COEFFICIENTS:", *coefs,
             "HARMONIC OSCILLATOR WAVE FUNCTIONS FREQUENCIES:", *forces, "HARMONIC OSCILLATOR WAVE FUNCTIONS MASSES:",
             *masses, "HARMONIC OSCILLATOR WAVE FUNCTIONS n VALUES:", *nq])


def table_rows(step, count):
    """A point table of F(r) = (1 + r) exp(-r) with 16 significant digits."""
    rows = [f"{count} rows: r, F(r) = (1 + r) exp(-r), dF/dr = -r exp(-r), d2F/dr2 = (r - 1) exp(-r)"]
    for i in range(count):
        r = i * step
        e = math.exp(-r)
        rows.append(f"{r:.15E} {(1 + r) * e:.15E} {-r * e:.15E} {(r - 1) * e:.15E}")
    return rows


def example(name, program):
    return {"name": name, "program": program, "example": name}


# The five example folders, then jobs that vary N, n, m, the grid and the cut.
JOBS = [
    example("exponential", "ZMT_EXP"),
    example("gaussian", "ZMT_GAUSS"),
    example("trimmed_exponential", "ZMT_TEXP"),
    example("harmonic", "ZMT_HARM"),
    example("points", "ZMT_FDP"),
    {"name": "exp3_n2_m2_N5", "program": "ZMT_EXP",
     "zmt": zmt_records(10.0, 24.0, 2, 2.0, 5, 100, 10),
     "function": radial_records("EXPONENTIAL FUNCTIONS NUMBER:", 3001, 20.0, [0, 1, 2], [1.0, -0.3, 0.05],
                                [1.2, 0.7, 0.5])},
    {"name": "exp_n1_m1_N8", "program": "ZMT_EXP",
     "zmt": zmt_records(1.0, 20.0, 1, 1.0, 8, 100, 10),
     "function": radial_records("EXPONENTIAL FUNCTIONS NUMBER:", 2001, 20.0, [1], [1.0], [0.8])},
    {"name": "gauss2_n0_m2_N6", "program": "ZMT_GAUSS",
     "zmt": zmt_records(0.5, 6.0, 0, 2.0, 6, 100, 10),
     "function": radial_records("NUMBER OF GAUSSIAN FUNCTIONS:", 501, 4.0, [0, 2], [1.0, 0.5], [1.0, 0.4])},
    {"name": "texp_box1", "program": "ZMT_TEXP",
     "zmt": zmt_records(0.5, 6.0, 0, 3.0, 3, 100, 10),
     "function": radial_records("EXPONENTIAL FUNCTIONS NUMBER:", 1501, 4.0, [0], [1.0], [1.0],
                                ["DELTA VALUE:", 1.0, "BOX TYPE:", 1])},
    {"name": "harmonic_N4_m1", "program": "ZMT_HARM",
     "zmt": zmt_records(0.7, 3.7, 0, 1.0, 4, 100, 4),
     "function": harmonic_records(2001, 7.0, 1, [1.5, -0.9], [3.0, 2.1], [2.0, 1.9], [0, 1])},
    {"name": "fractional_m0.5", "program": "ZMT_EXP",
     "zmt": zmt_records(2.0, 15.0, 2, 0.5, 3, 200, 10),
     "function": radial_records("EXPONENTIAL FUNCTIONS NUMBER:", 3001, 20.0, [0, 1, 2], [1.0, -0.3, 0.05],
                                [1.2, 0.7, 0.5])},
    {"name": "points_coarse", "program": "ZMT_FDP",
     "zmt": zmt_records(0.5, 16.0, 0, 3.0, 3, 200, 10),
     "function": ["        ", "coarse.dat"], "table": ("coarse.dat", table_rows(0.1, 301))},
]

# --------------------------------------------------------------------------
# Models: the true function, and the grid the program tabulates from it


def ipow(x, n):
    return mpf(1) if n == 0 else x ** n


class Radial:
    """sum c r^p exp(-a r^q): q = 1 exponential, q = 2 Gaussian."""

    def __init__(self, job, q):
        self.terms = list(zip(job["pow"], job["coef"], job["expo"]))
        self.q = q

    def value_slope(self, r):
        f = df = mpf(0)
        for p, c, a in self.terms:
            e = mp.exp(-a * r ** self.q)
            f += c * ipow(r, p) * e
            lead = p * ipow(r, p - 1) if p > 0 else mpf(0)
            df += c * e * (lead - self.q * a * ipow(r, p + self.q - 1))
        return f, df


class Harmonic:
    def __init__(self, job):
        self.terms = []
        for c, k, mu, n in zip(job["coef"], job["force"], job["mass"], job["nq"]):
            alpha = mp.sqrt(mpf(mu) * mpf(k) / (mpf(job["hbar"]) ** 2))
            norm = mp.sqrt(1 / (mpf(2) ** n * mp.factorial(n))) * (alpha / mp.pi) ** mpf(0.25)
            self.terms.append((mpf(c), alpha, norm, n))

    def value_slope(self, r):
        f = df = mpf(0)
        for c, alpha, norm, n in self.terms:
            sa = mp.sqrt(alpha)
            xi = r * sa
            e = mp.exp(-r * r * alpha / 2)
            h = mp.hermite(n, xi)
            dh = 2 * n * mp.hermite(n - 1, xi) if n > 0 else mpf(0)
            f += c * norm * h * e
            df += c * norm * (sa * dh * e - alpha * r * h * e)
        return f, df


class SmoothTable:
    """The function of the point tables: (1 + r) exp(-r)."""

    def value_slope(self, r):
        e = mp.exp(-r)
        return (1 + r) * e, -r * e


class Model:
    """Grid abscissae, values and slopes as the program fills them, the true
    function, and the points where the true function has a kink or a cut."""

    def __init__(self, program, job, folder):
        self.breaks = []
        self.cut = None          # the true function is 0 from here on
        self.switch = None       # (start, r_last, delta, box)
        if program == "ZMT_FDP":
            self.base = SmoothTable()
            self.read_table(os.path.join(folder, job["table"]))
            return
        nd, rl = job["ndata"], job["r_last"]
        h = (rl + 5.0) / (float(nd) - 1.0)
        if program == "ZMT_HARM":
            xs, r = [], 0.0
            for v in range(nd):
                if v > 0:
                    r += h
                xs.append(r)
        else:
            xs = [float(v) * h for v in range(nd)]
        self.xs = xs
        if program == "ZMT_EXP":
            self.base = Radial(job, 1)
        elif program == "ZMT_GAUSS":
            self.base, self.cut = Radial(job, 2), rl
        elif program == "ZMT_TEXP":
            self.base, self.cut = Radial(job, 1), rl
            if job["box"] != 0:
                if job["box"] not in (1, 2):
                    raise SystemExit("only box types 0, 1 and 2 are checked")
                self.switch = (mpf(rl) - mpf(job["delta"]), mpf(rl), mpf(job["delta"]), job["box"])
                self.breaks.append(self.switch[0])
        elif program == "ZMT_HARM":
            self.base, self.cut = Harmonic(job), rl
        if self.cut is not None:
            self.breaks.append(mpf(self.cut))
        self.ys, self.ds = [], []
        for v, x in enumerate(xs):
            inside = self.cut is None or x < self.cut or (v == 0 and program != "ZMT_HARM")
            if not inside:
                self.ys.append(0.0)
                self.ds.append(0.0)
                continue
            f, df = self.base.value_slope(mpf(x)) if v > 0 or program == "ZMT_HARM" else self.base.value_slope(mpf(0))
            if v > 0:
                f, df = self.switched(mpf(x), f, df)
            self.ys.append(float(f))
            self.ds.append(float(df))

    def read_table(self, path):
        # The count is the first token; the rest of its line is ignored.
        lines = [line for line in value_records(path) if line.strip()]
        count = int(lines[0].split()[0])
        rest = " ".join(lines[1:]).split()
        rows = [rest[4 * i:4 * i + 4] for i in range(count)]
        self.xs = [float(r[0]) for r in rows]
        self.ys = [float(r[1]) for r in rows]
        self.ds = [float(r[2]) for r in rows]

    def switched(self, r, f, df):
        if self.switch is None:
            return f, df
        start, rl, delta, box = self.switch
        if r < start or r >= rl:
            return f, df
        d = r - rl
        if box == 1:
            a1, a2, a3 = -3 / delta, -3 / delta ** 2, -1 / delta ** 3
            p, dp = a1 * d + a2 * d ** 2 + a3 * d ** 3, a1 + 2 * a2 * d + 3 * a3 * d ** 2
        else:
            a1, a2, a3 = -10 / delta ** 3, -15 / delta ** 4, -6 / delta ** 5
            p = a1 * d ** 3 + a2 * d ** 4 + a3 * d ** 5
            dp = 3 * a1 * d ** 2 + 4 * a2 * d ** 3 + 5 * a3 * d ** 4
        return p * f, p * df + dp * f

    def true_value(self, r):
        if self.cut is not None and r >= self.cut:
            return mpf(0)
        f, df = self.base.value_slope(r)
        return self.switched(r, f, df)[0]


# --------------------------------------------------------------------------
# Exact integrals


def gauss_legendre(n):
    """Nodes and weights on [0, 1]."""
    nodes, weights = [], []
    for i in range(1, n + 1):
        x = mp.cos(mp.pi * (i - mpf(0.25)) / (n + mpf(0.5)))
        for _ in range(100):
            p0, p1 = mpf(1), x
            for k in range(2, n + 1):
                p0, p1 = p1, ((2 * k - 1) * x * p1 - (k - 1) * p0) / k
            dp = n * (x * p1 - p0) / (x * x - 1)
            dx = p1 / dp
            x -= dx
            if abs(dx) < mpf(10) ** (-mp.dps - 5):
                break
        nodes.append((1 - x) / 2)
        weights.append(1 / ((1 - x * x) * dp * dp))
    return nodes, weights


class Moments:
    """M_p(r0) = integral from the first abscissa to r0 of r^p F(r), for p in
    [p_lo, p_hi], and Q = integral of r^2 F^2 over the whole fit range."""

    def __init__(self, cuts, evaluate, p_lo, p_hi, nodes):
        self.cuts, self.evaluate, self.p_lo, self.p_hi = cuts, evaluate, p_lo, p_hi
        self.gl = gauss_legendre(nodes)
        self.cum = [[mpf(0)] * (p_hi - p_lo + 1)]
        self.Q = mpf(0)
        for i in range(len(cuts) - 1):
            part, q = self.piece(i, cuts[i], cuts[i + 1], with_square=True)
            self.cum.append([a + b for a, b in zip(self.cum[-1], part)])
            self.Q += q

    def piece(self, i, lo, hi, with_square=False):
        out = [mpf(0)] * (self.p_hi - self.p_lo + 1)
        q = mpf(0)
        width = hi - lo
        for t, w in zip(*self.gl):
            r = lo + width * t
            f = self.evaluate(i, r)
            ww = w * width
            if with_square:
                q += ww * r * r * f * f
            term = ww * f * ipow(r, self.p_lo)
            for j in range(len(out)):
                out[j] += term
                term *= r
        return out, q

    def at(self, r0):
        i = bisect.bisect_right(self.cuts, r0) - 1
        if i < 0 or i >= len(self.cuts) - 1:
            raise ValueError("r0 outside the fit range")
        part, _ = self.piece(i, self.cuts[i], r0)
        return [a + b for a, b in zip(self.cum[i], part)]


class ExactFit:
    """The exact least-squares fit at any r0, for whole-number multipliers."""

    def __init__(self, moments, n, m, N):
        self.mom, self.n, self.m, self.N = moments, n, m, N
        self.beta = {s: mp.beta(2 * n + 3, s * m + 1) for s in range(2, 2 * N + 1)}
        self.digits_lost = 0.0
        self.dps = WORK_DPS

    def fit(self, r0):
        r0 = mpf(r0)
        n, m, N = self.n, self.m, self.N
        mom = self.mom.at(r0)
        b = []
        for k in range(1, N + 1):
            km = k * m
            terms = [mp.binomial(km, j) * ipow(r0, km - j) * (-1) ** j * mom[j] for j in range(km + 1)]
            val = mp.fsum(terms)
            size = mp.fsum(abs(t) for t in terms)
            if val != 0:
                self.digits_lost = max(self.digits_lost, float(mp.log10(size / abs(val))))
            b.append(val)
        A = mp.matrix(N, N)
        for k in range(1, N + 1):
            for l in range(1, N + 1):
                A[k - 1, l - 1] = r0 ** ((k + l) * m + 2 * n + 3) * self.beta[k + l]
        c = mp.lu_solve(A, mp.matrix(b))
        err = self.mom.Q - mp.fsum(c[k] * b[k] for k in range(N))
        return err, [c[k] for k in range(N)], A

    def error(self, r0):
        return self.fit(r0)[0]


class DirectFit:
    """The exact fit for a multiplier that is not a whole number, where
    (r0 - r)^(k m) is no polynomial: the projections are integrated at each
    r0, Gauss-Legendre on the intervals at least one interval below r0 (the
    branch point then lies a full interval away, so 40 nodes leave an error
    far below 1e-40) and tanh-sinh on the last two, which meet it."""

    NODES = 40
    DPS = 70  # no binomial cancellation here: fewer digits do

    def __init__(self, cuts, evaluate, n, m, N):
        with mp.workdps(self.DPS):
            self.setup(cuts, evaluate, n, m, N)

    def setup(self, cuts, evaluate, n, m, N):
        self.cuts, self.evaluate, self.n, self.m, self.N = cuts, evaluate, n, m, N
        self.beta = {s: mp.beta(2 * n + 3, s * m + 1) for s in range(2, 2 * N + 1)}
        self.digits_lost = 0.0
        self.dps = self.DPS
        nodes, weights = gauss_legendre(self.NODES)
        self.points = []  # per interval: (r, weight times r^(n+2) F)
        self.Q = mpf(0)
        for i in range(len(cuts) - 1):
            lo, width = cuts[i], cuts[i + 1] - cuts[i]
            here = []
            for t, w in zip(nodes, weights):
                r = lo + width * t
                f = evaluate(i, r)
                self.Q += w * width * r * r * f * f
                here.append((r, w * width * ipow(r, n + 2) * f))
            self.points.append(here)

    def fit(self, r0):
        with mp.workdps(self.DPS):
            return self.fit_here(mpf(r0))

    def fit_here(self, r0):
        n, m, N = self.n, self.m, self.N
        q = bisect.bisect_right(self.cuts, r0) - 1
        if q < 1 or q >= len(self.cuts) - 1:
            raise ValueError("r0 outside the fit range")
        b = [mpf(0)] * N
        for i in range(q - 1):
            for r, g in self.points[i]:
                u = (r0 - r) ** m
                term = g * u
                for k in range(N):
                    b[k] += term
                    term *= u
        for i, lo, hi in ((q - 1, self.cuts[q - 1], self.cuts[q]), (q, self.cuts[q], r0)):
            for k in range(N):
                b[k] += mp.quad(lambda r: ipow(r, n + 2) * self.evaluate(i, r) * (r0 - r) ** ((k + 1) * m), [lo, hi])
        A = mp.matrix(N, N)
        for k in range(1, N + 1):
            for l in range(1, N + 1):
                A[k - 1, l - 1] = r0 ** ((k + l) * m + 2 * n + 3) * self.beta[k + l]
        c = mp.lu_solve(A, mp.matrix(b))
        err = self.Q - mp.fsum(c[k] * b[k] for k in range(N))
        return err, [c[k] for k in range(N)], A

    def error(self, r0):
        return self.fit(r0)[0]


def condition(A):
    ev = mp.eigsy(A, eigvals_only=True)
    vals = [abs(ev[i]) for i in range(A.rows)]
    return max(vals) / min(vals)


def scaled(A):
    """A with unit diagonal: its condition no longer counts the powers of r0
    that only scale the terms (and that pivoting does not suffer from)."""
    d = [mp.sqrt(A[i, i]) for i in range(A.rows)]
    S = mp.matrix(A.rows, A.cols)
    for i in range(A.rows):
        for j in range(A.cols):
            S[i, j] = A[i, j] / (d[i] * d[j])
    return S


def expansion_rel(c, exact, A):
    """The r^2-weighted norm over [0, r0] of the difference of two expansions,
    relative to the exact one: sqrt(dc.A.dc / c.A.c). Unlike a coefficient's
    own relative error it does not blow up for a coefficient near 0."""
    dc = mp.matrix([a - b for a, b in zip(c, exact)])
    ce = mp.matrix(exact)
    return mp.sqrt((dc.T * A * dc)[0] / (ce.T * A * ce)[0])


def minimise(error, r_start, h=mpf("1e-4")):
    """The r0 of least error near r_start, by parabolas through three points."""
    r = mpf(r_start)
    for _ in range(80):
        e0, ep, em = error(r), error(r + h), error(r - h)
        curv = ep - 2 * e0 + em
        if curv <= 0:
            r = r + h if ep < em else r - h
            h *= 4
            continue
        step = -h * (ep - em) / (2 * curv)
        if abs(step) > 10 * h:
            step = 10 * h if step > 0 else -10 * h
        r += step
        if abs(step) < mpf("1e-22") * abs(r):
            break
        h = max(abs(step), mpf("1e-24") * abs(r))
    return r


# --------------------------------------------------------------------------
# Running a program


def prepare(job, work, project):
    folder = os.path.join(work, job["name"])
    shutil.rmtree(folder, ignore_errors=True)
    if "example" in job:
        shutil.copytree(os.path.join(project, "examples", job["example"]), folder)
    else:
        os.makedirs(folder)
        write_records(os.path.join(folder, "ZMT.dat"), job["zmt"])
        write_records(os.path.join(folder, "Function.dat"), job["function"])
        if "table" in job:
            write_records(os.path.join(folder, job["table"][0]), job["table"][1])
    return folder


def run_program(program, folder, bindir, threads):
    env = dict(os.environ, OMP_NUM_THREADS=str(threads))
    start = time.time()
    done = subprocess.run([os.path.join(bindir, program)], cwd=folder, env=env, stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if done.returncode != 0:
        raise SystemExit(f"{program} in {folder} ended with status {done.returncode}:\n"
                         f"{done.stdout.decode('latin-1')}{done.stderr.decode('latin-1')}")
    return time.time() - start


def read_results(path, N):
    lines = [line.strip() for line in value_records(path)]

    def after(label):
        for i, line in enumerate(lines):
            if line.startswith(label):
                rest = line[len(label):].strip()
                return rest if rest else lines[i + 1]
        raise SystemExit(f"{path}: no {label}")

    start = lines.index("FIT COEFFICIENTS (RAW):")
    return {
        "error": mpf(after("FIT ERROR:")),
        "r0": mpf(after("r0 (optimal):")),
        "uncertainty": mpf(after("r0 UNCERTAINTY:")),
        "coef": [mpf(lines[start + 1 + k]) for k in range(N)],
    }


# --------------------------------------------------------------------------


def rel(a, b):
    return abs(a - b) / abs(b) if b != 0 else abs(a - b)


def max_rel(cs, exact):
    return max(rel(a, b) for a, b in zip(cs, exact))


def check(job, args):
    folder = prepare(job, args.work, args.project)
    seconds = run_program(job["program"], folder, args.bindir, args.threads)
    zmt = read_zmt(os.path.join(folder, "ZMT.dat"))
    n, m, N = zmt["n"], zmt["m"], zmt["N"]
    whole = m == int(m)
    if m <= 0 or n < 0:
        raise SystemExit(f"{job['name']}: only multipliers above 0 and n >= 0 are checked")
    if whole:
        m = int(m)
    res = read_results(os.path.join(folder, "RESULTS"), N)
    model = Model(job["program"], read_function(job["program"], os.path.join(folder, "Function.dat")), folder)
    if model.xs[0] != 0.0:
        raise SystemExit(f"{job['name']}: the grid must start at r = 0")

    xs = [mpf(x) for x in model.xs]
    p_lo, p_hi = n + 2, n + 2 + N * int(math.ceil(m))
    # r^p times a cubic has degree p + 3: ceil((p + 4) / 2) nodes are exact.
    grid_nodes = (p_hi + 5) // 2 + args.extra_nodes
    true_nodes = grid_nodes + 6 + args.extra_nodes

    def hermite(i, r):
        x0, x1 = xs[i], xs[i + 1]
        hh = x1 - x0
        t = (r - x0) / hh
        y0, y1, d0, d1 = model.ys[i], model.ys[i + 1], model.ds[i], model.ds[i + 1]
        return (1 - t) * (y0 + t * ((1 - t) * (d0 * hh + y0 - y1) + t * (y1 - y0 - d1 * hh))) + t * y1

    true_cuts = sorted(set(xs) | {b for b in model.breaks if xs[0] < b < xs[-1]})
    if whole:
        grid = ExactFit(Moments(xs, hermite, p_lo, p_hi, grid_nodes), n, m, N)
        true = ExactFit(Moments(true_cuts, lambda i, r: model.true_value(r), p_lo, p_hi, true_nodes), n, m, N)
    else:
        grid = DirectFit(xs, hermite, n, mpf(m), N)
        true = DirectFit(true_cuts, lambda i, r: model.true_value(r), n, mpf(m), N)

    r0 = res["r0"]
    eg, cg, A = grid.fit(r0)
    et, ct, _ = true.fit(r0)
    r0_grid = minimise(grid.error, r0)
    r0_true = minimise(true.error, r0)
    eg_opt = grid.error(r0_grid)
    # How far r0 may move before the exact error grows by as much as the
    # program's own error in it: how flat the error is around its minimum.
    step = mpf("1e-6")
    curvature = (grid.error(r0_grid + step) - 2 * eg_opt + grid.error(r0_grid - step)) / step ** 2
    width = mp.sqrt(2 * abs(res["error"] - eg) / curvature)
    kept = min(fit.dps - fit.digits_lost for fit in (grid, true))
    if kept < CHECK_DIGITS:
        raise SystemExit(f"{job['name']}: only {kept:.0f} digits left; raise WORK_DPS")
    return {
        "job": job["name"], "program": job["program"], "points": len(model.xs), "n": n, "m": m, "N": N,
        "seconds": seconds, "cond": condition(A), "cond_scaled": condition(scaled(A)),
        "s_rel": expansion_rel(res["coef"], cg, A), "tab_s_rel": expansion_rel(cg, ct, A),
        "fit_error": res["error"], "exact_error": eg, "true_error": et,
        "err_rel": rel(res["error"], eg), "coef_rel": max_rel(res["coef"], cg),
        "tab_err_rel": rel(eg, et), "tab_coef_rel": max_rel(cg, ct),
        "r0": r0, "uncertainty": res["uncertainty"],
        "r0_grid": r0_grid, "dr0_grid": abs(r0 - r0_grid), "r0_true": r0_true, "dr0_true": abs(r0 - r0_true),
        "r0_width": width,
        "digits_left": kept,
    }


def fmt(x, digits=2):
    return mpmath.nstr(x, digits, min_fixed=0, max_fixed=0) if isinstance(x, mpf) else f"{x:.{digits}g}"


COLUMNS = [
    ("job", "job", lambda r: r["job"]),
    ("pts", "grid points", lambda r: str(r["points"])),
    ("n m N", "ZMT power, multiplier, terms", lambda r: f"{r['n']} {r['m']} {r['N']}"),
    ("cond(A)", "2-norm condition of the normal matrix at the reported r0", lambda r: fmt(r["cond"])),
    ("cond(scaled)", "the same with the diagonal scaled to 1 (does not depend on r0)",
     lambda r: fmt(r["cond_scaled"])),
    ("FIT ERROR", "as the program reports it", lambda r: fmt(r["fit_error"], 6)),
    ("err rel", "program's fit error against the exact fit of its grid function", lambda r: fmt(r["err_rel"])),
    ("coef rel", "largest relative error of a raw coefficient, same comparison", lambda r: fmt(r["coef_rel"])),
    ("S rel", "r^2-weighted norm of the expansion's error over [0, r0], relative, same comparison",
     lambda r: fmt(r["s_rel"])),
    ("tab err", "exact fit error of the grid function against that of the true function",
     lambda r: fmt(r["tab_err_rel"])),
    ("tab coef", "largest relative difference of the coefficients, grid against true function",
     lambda r: fmt(r["tab_coef_rel"])),
    ("tab S", "the same norm, expansion of the grid function against that of the true function",
     lambda r: fmt(r["tab_s_rel"])),
    ("r0 UNC", "\"r0 UNCERTAINTY\" as reported", lambda r: fmt(r["uncertainty"])),
    ("|dr0| grid", "reported r0 against the exact optimum of the grid function", lambda r: fmt(r["dr0_grid"])),
    ("|dr0| true", "reported r0 against the exact optimum of the true function", lambda r: fmt(r["dr0_true"])),
    ("r0 width", "distance from the grid optimum at which the exact error grows by the program's error in it",
     lambda r: fmt(r["r0_width"])),
]


def print_table(rows, out):
    cells = [[c[0] for c in COLUMNS]] + [[c[2](r) for c in COLUMNS] for r in rows]
    widths = [max(len(row[i]) for row in cells) for i in range(len(COLUMNS))]
    for row in cells:
        out.write("  ".join(cell.rjust(w) if i else cell.ljust(w) for i, (cell, w) in enumerate(zip(row, widths)))
                  .rstrip() + "\n")
    out.write("\n")
    for c in COLUMNS[1:]:
        out.write(f"  {c[0]:<12} {c[1]}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("jobs", nargs="*", help="job names (default: all)")
    parser.add_argument("--bindir", default=os.path.join(PROJECT, "build-rel", "bin"))
    parser.add_argument("--work", default=os.path.join(os.environ.get("TMPDIR", "/tmp"), "zmt_accuracy"))
    parser.add_argument("--project", default=PROJECT)
    parser.add_argument("--threads", type=int, default=2, help="OMP_NUM_THREADS of the programs")
    parser.add_argument("--extra-nodes", type=int, default=0,
                        help="more quadrature nodes per interval, to see that the exact values do not move")
    args = parser.parse_args()
    mp.dps = WORK_DPS
    chosen = [j for j in JOBS if not args.jobs or j["name"] in args.jobs]
    if not chosen:
        raise SystemExit("no such job; the jobs are: " + " ".join(j["name"] for j in JOBS))
    rows = []
    for job in chosen:
        start = time.time()
        row = check(job, args)
        rows.append(row)
        sys.stderr.write(f"{job['name']}: program {row['seconds']:.1f} s, check {time.time() - start:.1f} s, "
                         f"exact r0 {mpmath.nstr(row['r0_grid'], 20)} (grid), "
                         f"{mpmath.nstr(row['r0_true'], 20)} (true); {row['digits_left']:.0f} digits kept\n")
    print_table(rows, sys.stdout)


if __name__ == "__main__":
    main()
