set title "Harmonic oscillator functions to ZMT Expansion"
set xlabel "r"
set ylabel "H(r)"
set xrange [0:12.0000000000002]
set yrange [-3.939802309414589E-003:]
plot "Graph.GNU" using 1:2 title "ORIGINAL FUNCTION H(r)" linewidth 2 linecolor rgb "red" with lines
replot "Graph.GNU"  using 1:3 title "FITTING ZMT FUNCTION S(r)" linewidth 2 linecolor rgb "blue" with lines
