set title "Exponential function to ZMT Expansion"
set xlabel "r"
set ylabel "U(r)"
set xrange [0:25.0000000000000]
set yrange [0:]
plot "Graph.GNU" using 1:2 title "ORIGINAL FUNCTION F(r)" linewidth 2 linecolor rgb "red" with lines
replot "Graph.GNU"  using 1:3 title "FITTING ZMT FUNCTION S(r)" linewidth 2 linecolor rgb "blue" with lines
