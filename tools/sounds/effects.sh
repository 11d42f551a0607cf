# Recipes for every effect clip (sourced by make_sounds.sh after lib.sh).
# sox sweeps: "/" (smooth exponential) only for sine; it breaks other waves, which use "-".
# Notes used (Hz): G4 392, A4 440, C5 523.25, D5 587.33, E5 659.26, F5 698.46, G5 783.99,
# A5 880, B5 987.77, C6 1046.5, D6 1174.66, E6 1318.51, G6 1567.98, C7 2093, E7 2637.02,
# G7 3135.96, C8 4186.01.

# --- shared building blocks ---------------------------------------------------------

# A soft brassy note: a low-passed sawtooth with a gentle attack.
horn() {
    local name=$1 freq=$2 len=$3
    gen "$name" "$len" sawtooth "$freq" lowpass 1800 lowpass 2400 fade q 0.03 "$len" "$(calc "$len * 0.4")"
}

# A short cheerful fanfare: three quick notes and a long one, horn and chimes together.
fanfare() {
    local name=$1 f1=$2 f2=$3 f3=$4 f4=$5
    horn _fa1 "$f1" 0.13
    horn _fa2 "$f2" 0.13
    horn _fa3 "$f3" 0.13
    horn _fa4 "$f4" 0.7
    fx _fa4 _fa4v tremolo 6 15
    arpeggio _fab 0.13 0.6 "$(calc "$f1 * 2")" "$(calc "$f2 * 2")" "$(calc "$f3 * 2")" "$(calc "$f4 * 2")"
    fx _fab _fabq gain -9
    mixat _fan _fa1@0 _fa2@0.13 _fa3@0.26 _fa4v@0.39 _fabq@0
    fx _fan "$name" pad 0 0.3 reverb 40 50 60
}

# The gentle "wah-wah" of a lost game: four soft descending notes, the last one wobbling.
wahwah() {
    local name=$1 base=$2
    local n2 n3 n4
    n2=$(calc "$base * 0.9439")
    n3=$(calc "$base * 0.8909")
    n4=$(calc "$base * 0.8409")
    horn _ww1 "$base" 0.28
    horn _ww2 "$n2" 0.28
    horn _ww3 "$n3" 0.28
    horn _ww4 "$n4" 0.75
    fx _ww4 _ww4v tremolo 5.5 45
    mixat _ww _ww1@0 _ww2@0.3 _ww3@0.6 _ww4v@0.9
    fx _ww "$name" lowpass 1400 pad 0 0.2 reverb 30
}

# A heart is lost: three falling soft notes.
lifelost() {
    local name=$1 wave=$2 f1=$3 f2=$4 f3=$5
    gen _ll1 0.16 "$wave" "$f1" fade q 0.005 0.16 0.1
    gen _ll2 0.16 "$wave" "$f2" fade q 0.005 0.16 0.1
    gen _ll3 0.32 "$wave" "$f3" fade q 0.005 0.32 0.25
    mixat _ll _ll1@0 _ll2@0.15 _ll3@0.3
    fx _ll "$name" lowpass 3000 pad 0 0.1 reverb 20
}

# A slide whistle from one pitch to another with a little wobble.
whistle() {
    local name=$1 from=$2 to=$3 len=$4
    gen _wh "$len" sine "$from/$to" fade h 0.05 "$len" "$(calc "$len * 0.3")"
    gen _whh "$len" sine "$(calc "$from * 2")/$(calc "$to * 2")" fade h 0.05 "$len" "$(calc "$len * 0.3")" gain -16
    mixat _whm _wh@0 _whh@0
    fx _whm "$name" tremolo 7 25
}

# A springy jump: a quick rising sweep.
boing() {
    local name=$1 from=$2 to=$3 len=$4 wobble=$5
    gen _bo "$len" sine "$from/$to" fade q 0.004 "$len" "$(calc "$len * 0.6")"
    gen _boh "$len" triangle "$(calc "$from * 2")-$(calc "$to * 2")" fade q 0.004 "$len" "$(calc "$len * 0.8")" gain -14
    mixat _bom _bo@0 _boh@0
    fx _bom "$name" tremolo "$wobble" 30
}

# A bubbly pop with a bright chime on top.
popin() {
    local name=$1 from=$2 to=$3 chime=$4
    gen _po1 0.14 sine "$from/$to" fade q 0.003 0.14 0.06
    noise _po2 0.02 white highpass 2500 fade q 0.001 0.02 0.018 gain -14
    bell _po3 "$chime" 0.35
    fx _po3 _po3q gain -8
    mixat "$name" _po1@0 _po2@0.12 _po3q@0.1
}

# A whoosh: band-passed noise that swells and fades, with a faint rising tone.
whoosh() {
    local name=$1 len=$2 centre=$3 from=$4 to=$5
    local half
    half=$(calc "$len * 0.5")
    noise _wo1 "$len" pink bandpass "$centre" 1.2q fade h "$half" "$len" "$half" phaser 0.8 0.74 3 0.4 0.5 -t
    gen _wo2 "$len" sine "$from/$to" fade h "$half" "$len" "$half" gain -16
    mixat "$name" _wo1@0 _wo2@0
}

# A footstep: a short falling tap with a scuff of noise.
step() {
    local name=$1 from=$2 to=$3 len=$4 scuff=$5
    perc _st1 "$len" sine "$from/$to"
    noise _st2 0.03 pink lowpass "$scuff" fade l 0 0.03 0.03 gain -8
    mixat "$name" _st1@0 _st2@0
}

# --- SoundManager (global) ------------------------------------------------------------

global_sounds() {
    gen btn1 0.09 sine 700/1400 fade q 0.002 0.09 0.07
    gen btn2 0.05 triangle 350-700 fade q 0.001 0.05 0.045 gain -6
    mixat btn btn1@0 btn2@0
    emit global/buttonSound.wav effect "soft bright pop of a button press" btn -3

    gen dis1 0.11 square 200 lowpass 900 lowpass 900 fade q 0.003 0.11 0.08
    gen dis2 0.13 square 165 lowpass 800 lowpass 800 fade q 0.003 0.13 0.1
    mixat dis dis1@0 dis2@0.13
    emit global/buttonSoundDisabled.wav effect "dull low double bonk: this level is not open yet" dis -4

    popin ppop 280 1300 1760
    emit global/piggyPopInSound.wav effect "bubbly upward pop with a chime: the pig appears" ppop -2

    gen epop1 0.22 sine 160/650 tremolo 18 40 fade q 0.003 0.22 0.07
    noise epop2 0.02 white highpass 2000 fade q 0.001 0.02 0.018 gain -14
    bell epop3 1318.51 0.45
    fx epop3 epop3q gain -9
    mixat epop epop1@0 epop2@0.2 epop3q@0.18
    emit global/enemyPopInSound.wav effect "deeper wobbly pop with a chime: the goal pops in" epop -2

    noise turn1 0.08 pink bandpass 3000 1.5q fade h 0.01 0.08 0.06
    gen turn2 0.04 sine 1500/1100 fade q 0.001 0.04 0.035 gain -8
    mixat turn turn1@0 turn2@0
    emit global/piggyTurnSound.wav effect "tiny soft swish-tick: the pig turns a corner (kept quiet, it repeats)" turn -9

    perc land1 0.35 sine 160/55
    noise land2 0.08 brown lowpass 300 fade l 0 0.08 0.08
    gen land3 0.12 sine 300/600 fade q 0.005 0.12 0.08 gain -10
    mixat land land1@0 land2@0 land3@0.05
    emit global/landingSound.wav effect "soft landing thud with a little chirp" land -2

    arpeggio reach 0.07 0.6 1046.5 1318.51 1567.98 2093
    fx reach reachr pad 0 0.3 reverb 40
    emit global/endReachSound.wav effect "happy rising four-chime arpeggio: the goal is reached" reachr

    step pstepa 650 380 0.06 1500
    step pstepb 560 330 0.06 1400
    mixat pwalk pstepa@0 pstepb@0.25 pstepa@0.5 pstepb@0.75 pstepa@1.0 pstepb@1.25 pstepa@1.5 pstepb@1.75
    emit global/endPiggyWalk.wav effect "light pitter-patter of eight pig steps" pwalk -3

    step estepa 140 60 0.16 400
    step estepb 120 55 0.16 380
    mixat ewalk estepa@0 estepb@0.4 estepa@0.8 estepb@1.2 estepa@1.6
    emit global/endEnemyWalk.wav effect "five heavy, friendly stomps of the enemy" ewalk -2

    whoosh slide 0.6 1200 300 700
    emit global/cameraSlide.wav effect "airy whoosh: the camera or a panel slides in" slide -4

    perc hit0a 0.25 triangle 520-160
    noise hit0b 0.03 white bandpass 2000 1q fade l 0 0.03 0.03 gain -6
    gen hit0c 0.35 sine 400/250 tremolo 14 60 fade q 0.005 0.35 0.25 gain -6
    mixat hit0 hit0a@0 hit0b@0 hit0c@0.05
    emit global/piggyHitSounds_0.wav effect "cartoon bonk with a wobble" hit0 -2

    gen hit1 0.45 sine 900/220 tremolo 10 50 fade q 0.005 0.45 0.2
    emit global/piggyHitSounds_1.wav effect "boing falling down: ouch" hit1 -2

    gen hit2a 0.12 sawtooth 520-700 lowpass 2000 lowpass 2000 fade q 0.01 0.12 0.05
    gen hit2b 0.18 sawtooth 680-420 lowpass 1800 lowpass 1800 fade q 0.005 0.18 0.1
    mixat hit2 hit2a@0 hit2b@0.1
    emit global/piggyHitSounds_2.wav effect "short pig squeak: eek" hit2 -3

    perc vol0a 0.6 sine 110/45
    noise vol0b 0.5 brown lowpass 500 fade h 0.02 0.5 0.45
    mixat vol0 vol0a@0 vol0b@0
    emit global/volcanoBulletSounds_0.wav effect "slow volcano: deep soft whump" vol0 -2

    perc vol1a 0.45 sine 220/90
    noise vol1b 0.3 pink bandpass 900 1q fade h 0.02 0.3 0.25
    gen vol1c 0.1 sine 600/1200 fade q 0.003 0.1 0.07 gain -12
    mixat vol1 vol1a@0 vol1b@0 vol1c@0.02
    emit global/volcanoBulletSounds_1.wav effect "normal volcano: round fwoomp" vol1 -2

    gen vol2a 0.28 sine 1400/350 fade q 0.003 0.28 0.2
    noise vol2b 0.1 white highpass 1500 fade l 0 0.1 0.1 gain -10
    mixat vol2 vol2a@0 vol2b@0
    emit global/volcanoBulletSounds_2.wav effect "fast volcano: quick pew" vol2 -3

    perc rock1 0.3 sine 180/80
    noise rock2 0.06 brown lowpass 800 fade l 0 0.06 0.06
    perc rock3 0.2 triangle 420-300 gain -6
    mixat rock rock1@0 rock2@0 rock3@0
    emit global/rpsSoundsAnim_0.wav effect "duel hand shows rock: solid clonk" rock -2

    noise paper 0.35 white bandpass 3500 1q tremolo 28 90 fade h 0.05 0.35 0.2
    emit global/rpsSoundsAnim_1.wav effect "duel hand shows paper: paper flap" paper -3

    noise snip1 0.04 white highpass 4000 fade l 0 0.04 0.04
    perc snip2 0.05 sine 3000/2200 gain -6
    mixat snip snip1@0 snip2@0
    mixat scis snip@0 snip@0.16
    emit global/rpsSoundsAnim_2.wav effect "duel hand shows scissors: snip-snip" scis -3

    local i centre
    for i in 0 1 2; do
        centre=$((1300 + 250 * i))
        noise shake$i 0.16 pink bandpass "$centre" 1q fade h 0.06 0.16 0.08
        perc shakethump$i 0.08 sine 300/200 gain -10
    done
    mixat shakes shake0@0 shakethump0@0 shake1@0.23 shakethump1@0.23 shake2@0.46 shakethump2@0.46
    emit global/rpsHandsSound.wav effect "three rhythmic shakes of the duel hands" shakes -3

    whistle sfall 1600 450 0.5
    emit global/stoneFallSound.wav effect "falling whistle: a stone drops" sfall -3

    perc shit1 0.5 sine 100/40
    noise shit2 0.3 brown lowpass 1200 fade l 0 0.3 0.3
    noise shit3 0.05 white bandpass 2500 1q fade l 0 0.05 0.05 gain -6
    mixat shit shit1@0 shit2@0 shit3@0
    fx shit shitr pad 0 0.1 reverb 25
    emit global/stoneHitSound.wav effect "soft crunchy thud: the stone lands" shitr -2

    whistle efall1 900 160 0.8
    gen efall2 0.12 sine 200/600 fade q 0.003 0.12 0.08
    perc efall3 0.25 sine 120/60 gain -4
    mixat efall efall1@0 efall2@0.8 efall3@0.82
    emit global/enemyFallSound.wav effect "slide whistle down and a plop: the enemy tumbles" efall -2

    local notes=(523.25 587.33 659.26 698.46 783.99 880 987.77 1046.5) parts=()
    for i in "${!notes[@]}"; do
        perc hop$i 0.14 sine "${notes[$i]}"
        perc hopb$i 0.05 sine "$(calc "${notes[$i]} * 4")" gain -16
        parts+=("hop$i@$(calc "$i * 0.25")" "hopb$i@$(calc "$i * 0.25")" "pstepa@$(calc "$i * 0.25")")
    done
    mixat winwalk "${parts[@]}"
    emit global/piggyWinWalkSound.wav effect "bouncy steps climbing a happy scale" winwalk -2

    arpeggio gliss 0.045 0.5 523.25 587.33 659.26 783.99 880 1046.5 1174.66 1318.51 1567.98 1760 2093 2349.32
    bell pc1 1046.5 1.6
    bell pc2 1318.51 1.6
    bell pc3 1567.98 1.6
    bell pc4 2093 1.6
    mixat princess gliss@0 pc1@0.6 pc2@0.6 pc3@0.6 pc4@0.6
    fx princess princessr pad 0 0.4 reverb 50
    emit global/piggyReachPrincessSound.wav effect "harp glissando and a warm chord: the princess or the goal is reached" princessr

    gen scom1 0.35 sine 600/2400 fade q 0.05 0.35 0.1
    noise scom2 0.35 white highpass 6000 fade h 0.2 0.35 0.1 gain -12
    mixat scom scom1@0 scom2@0
    emit global/starComingSound.wav effect "rising shimmer: a star flies in" scom -4

    arpeggio spark 0.05 0.4 2093 2637.02 3135.96 4186.01
    fx spark sparkr pad 0 0.2 echo 0.8 0.7 60 0.3 reverb 30
    emit global/starSparkleSound.wav effect "twinkling high chimes: the star lands" sparkr -2

    local centres=(1100 1400 1700 2100 2500 1250) offsets
    for i in "${!centres[@]}"; do
        noise clap$i 0.06 white bandpass "${centres[$i]}" 1.5q fade l 0 0.06 0.06
    done
    parts=()
    offsets=$(python3 -c '
import random
rng = random.Random(7)
for i in range(48):
    t = rng.uniform(0.0, 2.1) * (1.0 if i < 36 else 0.6)
    print(f"clap{rng.randrange(6)}@{t:.4f}")
')
    mapfile -t parts <<<"$offsets"
    mixat claps "${parts[@]}"
    fx claps clapsr pad 0 0.2 reverb 40 fade t 0 2.5 0.6
    emit global/clappingSound.wav effect "warm applause of a small crowd" clapsr -2

    # The rest screen: three music-box notes going down and a low chord, soft and slow.
    bell rest1 783.99 1.4
    bell rest2 659.26 1.4
    bell rest3 523.25 1.8
    bell rest4 261.63 2.2
    bell rest5 392 2.2
    mixat rest rest1@0 rest2@0.5 rest3@1.0 rest4@1.5 rest5@1.5
    fx rest restr lowpass 3000 pad 0 0.3 reverb 60 fade t 0 3.8 1.2
    emit global/restSound.wav effect "soft music-box lullaby, three notes down and a low chord: the pig falls asleep" restr -8

    whoosh lp0 0.55 1800 300 1200
    emit global/landingPageSounds_0.wav effect "menu landing 1: a rising whoosh as the title flies in" lp0 -3

    boing lpb0 200 520 0.22 12
    fx lpb0 lpb1 gain -3
    fx lpb0 lpb2 gain -7
    mixat lp1 lpb0@0 lpb1@0.4 lpb2@0.7
    emit global/landingPageSounds_1.wav effect "menu landing 2: three boings of a bouncing title" lp1 -2

    gen oink1 0.14 sawtooth 420-560 lowpass 1600 lowpass 1600 tremolo 30 40 fade q 0.01 0.14 0.06
    gen oink2 0.16 sawtooth 460-600 lowpass 1600 lowpass 1600 tremolo 30 40 fade q 0.01 0.16 0.08
    mixat lp2 oink1@0 oink2@0.22
    emit global/landingPageSounds_2.wav effect "menu landing 3: a cute double squeak of the pig" lp2 -3

    arpeggio lp3 0.06 0.7 1046.5 1318.51 1567.98 2093 2637.02
    fx lp3 lp3r pad 0 0.2 reverb 45
    emit global/landingPageSounds_3.wav effect "menu landing 4: a sparkling flourish" lp3r -2
}

# --- Game1RacingSoundManager ----------------------------------------------------------

racing_sounds() {
    noise rhit1 0.3 brown lowpass 1500 fade l 0 0.3 0.3
    perc rhit2 0.35 square 300-90 lowpass 1200 lowpass 1200
    gen rhit3 0.5 sine 500/300 tremolo 12 70 fade q 0.005 0.5 0.3 gain -8
    mixat rhit rhit1@0 rhit2@0 rhit3@0.05
    emit racing/hitSound.wav effect "soft cartoon crash with a wobble" rhit -2

    fanfare rfin 392 523.25 659.26 783.99
    emit racing/finishSound.wav effect "finish-line fanfare: ta-ta-ta-taaa" rfin -2

    whoosh dragw 0.45 900 200 400
    gen dragg 0.45 sawtooth 90-70 lowpass 500 lowpass 500 tremolo 22 80 fade h 0.1 0.45 0.25 gain -6
    mixat drag dragw@0 dragg@0
    emit racing/dragonSwitchLaneSound.wav effect "whoosh with a friendly low growl: a dragon changes lane" drag -3

    whoosh coyw 0.35 1600 400 800
    gen yip1 0.12 sine 700/1500 fade q 0.005 0.12 0.05
    gen yip2 0.1 sine 800/1600 fade q 0.005 0.1 0.05
    mixat coy coyw@0 yip1@0.05 yip2@0.2
    emit racing/coyotteSwitchLaneSound.wav effect "whoosh with two yips: the coyote changes lane" coy -3

    step runa 700 400 0.07 2000
    step runb 600 350 0.07 1800
    mixat run runa@0 runb@0.12 runa@0.24 runb@0.36
    gen runpad 0.48 sine 100 gain -200
    mixat runloop runpad@0 run@0
    emitloop racing/runningSound.wav "loop (the racer's own audioSource, looped; pitch follows speed): four quick running steps" runloop
}

# --- Game2MagicianSoundManager --------------------------------------------------------

magician_sounds() {
    whoosh shuf 0.45 2000 350 700
    emit magician/shuffleSound.wav effect "swish: two hats swap" shuf -3

    whoosh fakea 0.35 2000 350 600
    fx fakea fakeb reverse
    mixat fake fakea@0 fakeb@0.33
    emit magician/shuffleFakeSound.wav effect "swish there and back: a fake swap" fake -3

    arpeggio wand1 0.04 0.35 1046.5 1174.66 1318.51 1567.98 1760 2093 2349.32 2637.02
    noise wand2 0.7 white highpass 5000 fade h 0.3 0.7 0.3 gain -18
    mixat wand wand1@0 wand2@0
    fx wand wandr pad 0 0.2 reverb 50
    emit magician/wandSound.wav effect "magic twinkle run: the wand swings" wandr -2

    local i f parts=()
    i=0
    for f in 523.25 659.26 783.99 1046.5; do
        gen app$i 1.1 sine "$f" fade h 0.4 1.1 0.5 tremolo 9 40
        parts+=("app$i@0")
        i=$((i + 1))
    done
    gen appsw 1.1 sine 400/1600 fade h 0.4 1.1 0.5 gain -12
    mixat appear "${parts[@]}" appsw@0
    fx appear appearr reverb 40
    emit magician/appearSound.wav effect "shimmering chord: the hats appear" appearr -3

    perc click1 0.08 sine 1100/700
    noise click2 0.02 white highpass 3000 fade l 0 0.02 0.02 gain -8
    mixat click click1@0 click2@0
    emit magician/hatClickSound.wav effect "woody click: a tapped hat lifts" click -3

    say magician/lose1Sounds_0.wav 60 130 "Oh no!"
    say magician/lose1Sounds_1.wav 70 135 "Oopsie!"
    say magician/lose2Sounds_0.wav 60 130 "Not this one!"
    say magician/lose2Sounds_1.wav 60 130 "Uh oh!"
    say magician/winSounds_0.wav 80 130 "Yay!"
    say magician/winSounds_1.wav 75 130 "You found it!"
    say magician/winSounds_2.wav 75 130 "Well done!"

    wahwah mlose 392
    emit magician/endPanelComingLoseSound.wav effect "gentle wah-wah-wah-waaah: the one-star panel" mlose -4

    fanfare mwin 523.25 659.26 783.99 1046.5
    emit magician/endPanelComingWinSound.wav effect "bright fanfare: a winning panel" mwin -2

    lifelost mlife triangle 659.26 523.25 440
    emit magician/lifeLostSound.wav effect "three soft falling notes: a heart is lost" mlife -3

    arpeggio mbar 0.06 0.5 523.25 659.26 783.99 1046.5 1318.51 1567.98
    fx mbar mbarr pad 0 0.2 reverb 40
    emit magician/barEndsSound.wav effect "rising chime run: the progress bar is full" mbarr -2

    whistle hatup 380 1250 1.0
    emit magician/appearFromHatSound.wav effect "slide whistle up: something rises out of a hat" hatup -3

    whistle hatdown 1250 380 1.0
    emit magician/goingBackIntoHatSound.wav effect "slide whistle down: it sinks back into the hat" hatdown -3

    perc hatd1 0.25 sine 180/90
    noise hatd2 0.1 brown lowpass 600 fade l 0 0.1 0.1
    mixat hatd hatd1@0 hatd2@0
    emit magician/hatGoingBackSound.wav effect "soft felt thump: a hat comes down" hatd -3

    say magician/pigAppearWrongSound.wav 90 140 "Here I am!" "spoken \"Here I am!\" in a high piggy voice: the piggy shows where it was"
}

# --- Game3PlanetsSoundManager ---------------------------------------------------------

planets_sounds() {
    boing pjump 260 900 0.32 25
    emit planets/playerJumpSound.wav effect "springy boing up: the piggy jumps" pjump -2

    whistle pout1 1200 250 0.9
    whoosh pout2 0.9 1000 200 300
    mixat pout pout1@0 pout2@0
    fx pout poutf fade t 0 0.9 0.6
    emit planets/playerOutOfScreenSound.wav effect "falling whistle fading away: the piggy flies off" poutf -3

    popin pback 300 1400 2093
    emit planets/playerAppearsBackSound.wav effect "pop with a chime: the piggy is back on its planet" pback -2

    gen coin1 0.07 triangle 987.77 fade q 0.002 0.07 0.01
    gen coin2 0.3 triangle 1318.51 fade q 0.002 fade l 0 0.3 0.3
    mixat coin coin1@0 coin2@0.07
    emit planets/coinSound.wav effect "classic two-note coin ding" coin -5

    perc tick1 0.05 sine 1500
    noise tick2 0.01 white highpass 3000 fade l 0 0.01 0.01 gain -6
    perc tock1 0.06 sine 1000
    gen tpad 1.0 sine 100 gain -200
    mixat timer tpad@0 tick1@0 tick2@0 tock1@0.5 tick2@0.5
    emitloop planets/timerSound.wav "loop (countdown looper, looped): tick-tock, one second" timer

    lifelost plife sine 783.99 587.33 440
    emit planets/lifeLostSound.wav effect "three soft falling bloops: a heart is lost" plife -3

    local i f parts=()
    i=0
    for f in 520 1340 2710 3900; do
        perc cage$i 0.6 sine "$f"
        parts+=("cage$i@0")
        i=$((i + 1))
    done
    noise cagen 0.08 white bandpass 3000 1q fade l 0 0.08 0.08 gain -4
    arpeggio cagetink 0.05 0.25 2637.02 3135.96 2093
    fx cagetink cagetinkq gain -10
    mixat cage "${parts[@]}" cagen@0 cagetinkq@0.25
    emit planets/enemyCageSound.wav effect "metal clank and a tinkle: the cage breaks open" cage -3

    gen big1 0.7 sawtooth 110-330 lowpass 900 lowpass 900 tremolo 14 60 fade h 0.1 0.7 0.2
    gen big2 0.7 sine 220/660 fade h 0.1 0.7 0.2 gain -6
    mixat big big1@0 big2@0
    emit planets/enemyBigSound.wav effect "growing wobbly swoop: the freed enemy grows" big -3

    noise zap1 1.0 white bandpass 4000 0.8q fade h 0.02 1.0 0.7 phaser 0.6 0.66 3 0.6 2 -t gain -6
    gen zap2 0.6 sine 2000/400 tremolo 20 50 fade q 0.005 0.6 0.3
    bell zap3 1567.98 0.6
    mixat zap zap1@0 zap2@0 zap3@0.3
    emit planets/enemyEffectSound.wav effect "magic zap and fizz: the enemy's effect" zap -3

    wahwah plose 349.23
    emit planets/endPanelComingLoseSound.wav effect "gentle wah-wah-wah-waaah: the one-star panel" plose -4

    arpeggio pbar 0.06 0.5 587.33 739.99 880 1174.66 1479.98 1760
    fx pbar pbarr pad 0 0.2 reverb 40
    emit planets/barEndSound.wav effect "rising chime run: the progress bar is full" pbarr -2

    step walka 500 300 0.06 1000
    step walkb 450 280 0.06 900
    gen walkpad 0.6 sine 100 gain -200
    mixat walk walkpad@0 walka@0 walkb@0.3
    emitloop planets/walkingSound.wav "loop (the piggy's own audioSource, looped): two soft steps" walk
}

# --- SoundManagerGame4Jump ------------------------------------------------------------

jump_sounds() {
    boing jump0 300 800 0.25 0
    emit jump/jumpSounds_0.wav effect "short boing" jump0 -2
    boing jump1 350 1000 0.3 18
    emit jump/jumpSounds_1.wav effect "wobbly boing" jump1 -2
    boing jump2a 280 750 0.22 0
    gen jump2b 0.3 pluck 196 gain -4
    mixat jump2 jump2a@0 jump2b@0
    emit jump/jumpSounds_2.wav effect "boing with a spring twang" jump2 -2

    step jland 200 90 0.15 700
    emit jump/landSound.wav effect "soft thump: the piggy lands on a block" jland -3

    whistle jfall 1100 200 1.0
    emit jump/fallSound.wav effect "falling slide whistle: the piggy misses" jfall -3

    lifelost jlife triangle 698.46 554.37 440
    emit jump/lifeLostSound.wav effect "three soft falling notes: a heart is lost" jlife -3

    gen boo1 0.35 sawtooth 150-300 fade q 0.03 0.35 0.05
    gen boo2 0.4 sawtooth 300-170 fade q 0.01 0.4 0.3
    mixat boo boo1@0 boo2@0.33
    fx boo boof lowpass 800 tremolo 8 40 pad 0 0.1 reverb 30
    emit jump/enemyAppearSound.wav effect "cheeky wobbly 'booo': an enemy pops up" boof -3

    wahwah jlose 415.3
    emit jump/endPanelComingLoseSound.wav effect "gentle wah-wah-wah-waaah: the one-star panel" jlose -4
}

# --- Game5TicTacToeSoundManager -------------------------------------------------------

tictactoe_sounds() {
    gen tpp1 0.12 sine 500/1100 fade q 0.003 0.12 0.06
    perc tpp2 0.06 sine 2200 gain -10
    mixat tpp tpp1@0 tpp2@0.08
    emit tictactoe/piggyPlacedSound.wav effect "bright pop: the child places a piece" tpp -2

    perc tep 0.25 triangle 320-220 tremolo 16 40
    emit tictactoe/enemyPlacedSound.wav effect "lower plonk: the computer places a piece" tep -3

    bell tturn1 783.99 0.4
    bell tturn2 1046.5 0.5
    mixat tturn tturn1@0 tturn2@0.15
    emit tictactoe/piggyTurnSound.wav effect "gentle ding-dong up: the child's turn" tturn -3

    say tictactoe/piggyWinSounds_0.wav 80 130 "Hurray!"
    say tictactoe/piggyWinSounds_1.wav 75 130 "You did it!"
    say tictactoe/piggyLoseSounds_0.wav 60 130 "Oh no!"
    say tictactoe/piggyLoseSounds_1.wav 65 125 "So close!"

    fanfare twin 523.25 659.26 783.99 1046.5
    emit tictactoe/piggyWinSound.wav effect "bright fanfare: the child won" twin -2

    perc tew1 0.2 sine 783.99
    perc tew2 0.2 sine 659.26
    perc tew3 0.4 sine 523.25
    gen tew4 0.3 sawtooth 220-180 lowpass 700 lowpass 700 tremolo 9 60 fade q 0.02 0.3 0.15 gain -6
    mixat tew tew1@0 tew2@0.15 tew3@0.3 tew4@0.55
    fx tew tewr pad 0 0.1 reverb 25
    emit tictactoe/enemyWinsSound.wav effect "cheeky falling jingle: the computer won" tewr -3

    gen tdraw1 0.25 triangle 440 fade q 0.01 0.25 0.15
    mixat tdraw tdraw1@0 tdraw1@0.3
    fx tdraw tdrawr pad 0 0.1 reverb 20
    emit tictactoe/drawSound.wav effect "two even boops: a draw" tdrawr -3

    wahwah tlose 370
    emit tictactoe/endPanelComingLoseSound.wav effect "gentle wah-wah-wah-waaah: the end panel after a loss" tlose -4
}

# --- Game6AirHockeyAudioManager -------------------------------------------------------

airhockey_sounds() {
    perc puck1 0.06 sine 1800/1500
    noise puck2 0.02 white bandpass 3000 1q fade l 0 0.02 0.02
    perc puck3 0.1 sine 900 gain -10
    mixat puck puck1@0 puck2@0 puck3@0
    emit airhockey/PuckCollision.wav effect "plastic clack of the puck on a wall (volume follows speed)" puck -1.1

    gen whis1 0.6 sine 2600 tremolo 28 60 fade q 0.02 0.6 0.08
    noise whis2 0.6 white highpass 3000 fade q 0.02 0.6 0.08 gain -20
    mixat whis whis1@0 whis2@0
    emit airhockey/startSound.wav effect "short referee whistle trill: the match starts" whis -4

    horn genA 293.66 0.3
    horn genB 220 0.5
    mixat gen genA@0 genB@0.3
    fx gen genr pad 0 0.1 reverb 25
    emit airhockey/goalEnemy.wav effect "low soft horn going down: the computer scores" genr -3

    horn gplA 440 0.2
    horn gplB 587.33 0.5
    arpeggio gplC 0.06 0.5 1174.66 1479.98 1760
    fx gplC gplCq gain -6
    mixat gpl gplA@0 gplB@0.2 gplCq@0.2
    fx gpl gplr pad 0 0.2 reverb 35
    emit airhockey/goalPlayer.wav effect "bright horn going up with chimes: the child scores" gplr -2

    say airhockey/winSounds_0.wav 80 130 "Goal!"
    say airhockey/winSounds_1.wav 80 130 "Yay!"
    say airhockey/winSounds_2.wav 80 130 "Super!"
    say airhockey/loseSound.wav 65 130 "Whoops!"

    wahwah alose 392
    emit airhockey/endPanelLoseSound.wav effect "gentle wah-wah-wah-waaah: the end panel after a loss" alose -4
}

# --- spoken words of the SoundManager and the countdowns --------------------------------

spoken_sounds() {
    say global/rpsSounds_0.wav 70 130 "Rock!"
    say global/rpsSounds_1.wav 70 130 "Paper!"
    say global/rpsSounds_2.wav 70 130 "Scissors!"
    say global/oopsSounds_0.wav 65 130 "Oops!"
    say global/oopsSounds_1.wav 60 130 "Uh oh!"
    say global/youWinSounds_0.wav 80 130 "You win!"
    say global/youWinSounds_1.wav 85 130 "Yay!"
    say global/youWinSounds_2.wav 80 130 "Hurray!"
    say global/tryAgainSound.wav 70 125 "Try again!"

    local dir
    for dir in racing jump; do
        say "$dir/threeSound.wav" 70 125 "Three!"
        say "$dir/twoSound.wav" 70 125 "Two!"
        say "$dir/oneSound.wav" 70 125 "One!"
        say "$dir/goSound.wav" 85 130 "Go!"
    done
    say jump/getReadySound.wav 70 125 "Get ready!"
}
