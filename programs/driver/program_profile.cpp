#include "program_profile.h"

namespace zmt {
namespace {

const std::string kIterations = "NUMBER OF ITERATIONS (niter):";
const std::string kMaxIterations = "MAX NUMBER OF ITERATIONS (niter):";

const ProgramProfile kPoints{
    {"", "Calculating...", ""}, false, "NORMAL TERMINATION OF FITTING ZMT FUNCTION", kIterations, "F(r)",
    "ORIGINAL FUNCTION F(r)", false, false, "Function defined by points (FDP) to ZMT Expansion", "F(r)",
    "ORIGINAL FUNCTION F(r)"};

const ProgramProfile kTrimmedExponential{
    {"Calculating...."}, true, "NORMAL TERMINATION OF ZMT FITTING", kIterations, "F(r)", "ORIGINAL FUNCTION F(r)",
    false, false, "Spatial Restricted Exponential function to ZMT Expansion", "F(r)", "ORIGINAL FUNCTION F(r)"};

const ProgramProfile kHarmonicOscillator{
    {}, false, "NORMAL TERMINATION OF ZMT FITTING", kMaxIterations, "H(r)", "ORIGINAL FUNCTION H(r)", true, true,
    "Harmonic oscillator functions to ZMT Expansion", "H(r)", "ORIGINAL FUNCTION H(r)"};

const ProgramProfile kExponential{
    {}, false, "NORMAL TERMINATION OF ZMT FITTING FUNCTION", kIterations, "F(r)", "ORIGINAL FUNCTION F(r)", false,
    false, "Exponential function to ZMT Expansion", "U(r)", "ORIGINAL FUNCTION F(r)"};

const ProgramProfile kGaussian{
    {}, false, "NORMAL TERMINATION OF ZMT FITTING", kMaxIterations, "G(r)", "ORIGINAL FUNCTION G(r)", true, false,
    "Gaussian functions to ZMT Expansion", "G(r)", "ORIGINAL FUNCTION G(r)"};

}  // namespace

const ProgramProfile& profile_of(Program program) {
  switch (program) {
    case Program::Points: return kPoints;
    case Program::TrimmedExponential: return kTrimmedExponential;
    case Program::HarmonicOscillator: return kHarmonicOscillator;
    case Program::Exponential: return kExponential;
    case Program::Gaussian: return kGaussian;
  }
  return kExponential;
}

}  // namespace zmt
