set terminal pngcairo size 1200,700 noenhanced
set output 'scripted-player-first-park.png'
set datafile separator ','
set key top left autotitle columnhead
set logscale y
set xlabel 'game hours'
set ylabel 'coins, coins per second'
set grid
plot 'scripted-player-first-park.csv' using 1:($3>0?$3:1/0) with lines title 'coins', '' using 1:($4>0?$4:1/0) with lines title 'income per second', '' using 1:($5>0?$5:1/0) with lines title 'earned per second'
