"""The catalogue sections of content/sprites/README.md for the art written by this generator."""

import os

import planets
import racing

FIRST_HEADING = "## Duel/"

DUEL_NOTES = """\
## Duel/ — end-of-level duel ("GameplayRPS")

Placement notes:

- **Backgrounds** (`Duel/Background<Theme>`) are two screens wide (2160 × 1920) so that the
  cameras can slide between the walk-in view and the duel view. The characters' feet stand on
  the path at y ≈ 1500 (the path band runs y 1440–1570). The princess's home (a castle for
  Classic and Traps, a cottage for Enemies) stands at x 1600–2080: that is where the pig walks at
  the end and where `Duel/Princess` waits. The sky above y 900 is plain enough for the banners.
- **Rigs.** Each character is a set of part pictures drawn in one rig space (reference pixels at
  scale 1, ground line at the rig's bottom edge). A part's **offset** is where its picture's
  top-left corner sits in rig space; its **pivot** is the joint it turns about, given both in rig
  space and in the part's own pixels (from its top-left corner). Draw the parts in the listed
  order (0 first, at the back); an offset may be negative where a snout reaches past the rig's
  nominal box. `HeadHit` takes the place of `Head` (same offset rules, same
  pivot) for the "fall" clip.
- **Facing**: the pig faces right (it walks in from the left); the wolf, troll and dragon face left.
  Mirror a whole rig to turn it round.
- **Clips the parts are made for**: "walk" swings the legs (and the troll's arms) about their
  pivots by ±20°, the near front leg with the far back leg against the other pair, with a 6 px
  body bob; "animation" (the pig's idle and happy walk) nods the head ±6°, flops the ears ±12° and
  wiggles the tail ±15°; "fall" swaps in `HeadHit` and tips the whole rig over backwards about
  its back foot; "default" is the rest pose as assembled.
- **Hands** (`Duel/Hand<Owner><Sign>`, 420 × 300): the arm enters from the picture's edge — the
  pig's from the left edge (pointing right), each enemy's from the right edge (pointing left) —
  between y 112 and 208; put that edge at the screen edge. `Rock` is also the fist shaken before
  the reveal ("default"). Hand animations: "animation-rock" → `…Rock`, "animation-paper" →
  `…Paper`, "animation-scissor"/"animation-scissors" → `…Scissors`. Owners: `Pig` (pig side),
  `Wolf` (Classic), `Troll` (Enemies), `Dragon` (Traps).
- **Sign bubble**: its tail (bottom left) points at the pig; mirror it for the enemy's side. The
  revealed hand sits in it centred near (250, 200), about 300 px wide.
- **Stones** (`Duel/Rock<Theme>`, named after the trigger "Rock" + theme) fall onto the enemy's
  head; centre `Duel/Smash` where the stone lands and `Duel/SmashDust` on the ground under it.
- **Eggs**: three painted eggs that the enemy had been keeping, shown in `Duel/EggNest` beside
  the fallen enemy at the end (the eggs group); each egg's bottom sits at y 240 of its picture.
- **Princess** faces left; her feet are on the picture's bottom edge (y 470 of 480).
  `Duel/ParticleHeart` is the pig-and-princess particle.
- **Result banners** (`Duel/Banner<Result>`, 1000 × 270): the text ("You win!", "Oops", …, drawn
  by the game) is centred near (500, 140); `Win`, `Lose`, `Draw`, `TryAgain`.
- **Sign buttons** (`Duel/ButtonRock`, `ButtonPaper`, `ButtonScissors`, 260 × 260) are plain
  button faces: no label.
"""

MINIGAMES_NOTES = """\
## Minigames/ — minigames page and the shared minigame frame

Placement notes:

- **Page**: `Minigames/Background` behind six 460 × 460 tiles (`Minigames/Button<Game>`, shown
  at about 400 px, two columns of three); a label, if any, goes under a tile, never on it. The
  back button is `UI/ButtonBack`.
- **End panel** (`Minigames/EndPanel`, 900 × 1200, the card): the bunting trim runs along the top
  edge (y 10–62). Put `Minigames/StarRow` centred at (450, 250); the tic-tac-toe face picture
  (260 px) at (450, 520); the headline centred near (450, 720) and the second line near (450, 810);
  the exit and replay buttons at (300, 1010) and (600, 1010).
- **Pause panel** (`Minigames/PausePanel`, 900 × 800): the title near (450, 220), the exit and
  resume buttons at (300, 520) and (600, 520).
- **Buttons reused from `UI/`**: replay `UI/ButtonReplay`, resume `UI/ButtonContinue`, exit to the
  minigames page `UI/ButtonMenu` (its grid of squares is the page of games), pause
  `UI/ButtonPause`, the rules panel's close `UI/ButtonClose`.
- **Star row**: the sockets are centred at (170, 165), (410, 125) and (650, 165) with radii 92,
  108 and 92; put `UI/StarFull` (earned) or `UI/StarEmpty` on them at 170, 200 and 170 px.
- **Progress bar**: the trough of `Minigames/ProgressBarFrame` is x 28–792, y 26–94. The fill
  is a plain bar that keeps its look when stretched: left edge at x 28, height 68, width =
  fraction × 764.
- **Hearts**: `Minigames/HeartEmpty` is the heart icon and `Minigames/HeartFull` its first child,
  drawn over it at the same size; hiding the child leaves the lost heart showing.
"""

LEVELSELECT_NOTES = """\
## LevelSelect/ — the road through the level list

One picture per theme fills the whole scrolling list (1080 wide, as tall as the list) behind
the 30 level buttons; its curve passes the centre of every button in order, from the bottom
left, as the level select places them.
"""

TICTACTOE_NOTES = """\
## TicTacToe/ — four in a row on a 5 × 5 board

Placement notes:

- **Board** (`TicTacToe/Board`, 1000 × 1000): square (x, y) — x the row from the top, y the
  column from the left, at index 5·x + y — has its top-left corner at (40 + 186·y, 40 + 186·x)
  and is 176 × 176. Each square's background picture is `TicTacToe/Square`; the win blink fades
  those four backgrounds, and `TicTacToe/SquareWin` may be swapped in for them.
- **Win bars**: `TicTacToe/WinLine` (774 × 100) lies across the four centres of a row; rotate it
  90° for a column. `TicTacToe/WinLineDiagonal` (1005 × 100) is the diagonal one, rotated ±45°.
  Both are centred on the middle of the four squares.
- **Pieces** (200 × 200, drawn at about 150 px centred in a square): `PiggyPiece` is the child's
  mark and end-panel face (`playerSprites` [0]), `PiggyPieceHappy` [1] after the child won,
  `PiggyPieceSad` [2] after the computer won. The computer's pictures (`enemySprites`, one chosen
  at random per match) are `EnemyWolf`, `EnemyTroll`, `EnemyDragon` and `EnemyBat`.
- **Turn badges** (300 × 300): `TurnPiggy` shows the piggy; `TurnEnemy` is the empty badge the
  chosen enemy picture (`enemyButtonImage`) sits in, 200 px, centred at (150, 148).
- **Rules**: `TicTacToe/RulesBackdrop` is the backdrop (faded in to 0.8);
  `TicTacToe/RulesPanel` is the content picture: the example board fills y 120–700 and the rule
  text goes in the plain area x 90–810, y 760–1080; put `UI/ButtonClose` on its top right corner.
"""

JUMP_NOTES = """\
## Jump/ — the climb up the floating blocks

Placement notes:

- **Blocks** (300 × 200, drawn 1.5 × 1 world units): the top face, where the pig stands, is the
  line y = 20, so the picture hangs 0.4 units below the block's own position. `BlockCloud` is the
  pale one (`blockSprites` [1]) that takes a set's pink, yellow or light-blue tint.
- **Pig** (540 × 480, drawn 1.6 × 1.42, facing right, feet on the bottom edge): `PigStand` is
  `playerSprites` [0]; `PigHop1` to `PigHop4` crouch, spring, peak and reach for the block.
- **Enemies** (300 × 300, drawn 1.8 × 1.8): hung below their spawn point, so that they start out of
  view at the bottom edge of the screen and show their head and hands when they rise.
- **Princess**: the duel's `Duel/Princess` stands on the final set, with `Jump/LoveHearts` over her
  once the pig arrives; `Jump/PrincessIcon` sits at the right end of the progress bar.
- **Skies** (1080 × 1920) cover the view on the camera: `SkyHigh` fades in over `SkyLow` as the
  climb goes on. Their clouds have no outline, so that none looks like a block.
- **Hop buttons** (330 × 330): `ButtonShortHop` (one block) and `ButtonLongHop` (over the gap).
"""

AIRHOCKEY_NOTES = """\
## AirHockey/ — air hockey against the computer

Placement notes:

- **Tables** (`AirHockey/Table<Shape><Layout>`, shapes `Normal`, `Hex`, `Triangle`, layouts
  `4by3`, `16by9`, `18by9`, `21by9`) are drawn at 100 px per world unit and centred on the
  table's centre line (world y −0.51); draw each at its listed size in world units. The rails
  lie just outside the walls of AirHockeyTable.cpp and the goal pockets reach 1 unit beyond
  the goal lines, so picture and walls meet.
- **Paddles** (`PaddlePlayer`, `PaddleEnemy`) are the discs seen from above; the face
  (`FacePlayer`, `FacePlayerHappy`, `FacePlayerSad`, `FaceEnemy<Name>`) is drawn over the middle at
  about two thirds of the paddle's width.
- **Puck**: `AirHockey/Puck` is the shaded ball (its light stays at the top left);
  `AirHockey/PuckSpot` marks on it move and squash as the ball rolls.
- **Score plate** (700 × 180): the child's badge and score in the left half, the computer's in
  the right.
"""

RIG_HEAD = ("| File | Order | Size | Offset | Pivot (rig) | Pivot (part) | Shows |\n"
            "|---|---|---|---|---|---|---|")
FILE_HEAD = "| File | Shows | viewBox | Drawn size |\n|---|---|---|---|"


def file_table(rows):
    lines = [FILE_HEAD]
    for rel, shows, box, drawn in sorted(rows):
        lines.append(f"| `{rel}` | {shows} | {box} | {drawn} |")
    return "\n".join(lines)


def sections(cat, rigs):
    parts = [DUEL_NOTES]
    for r in rigs:
        w, h = r.size
        ground = round(max(p.canvas.bounds.y1 for p in r.parts))
        parts.append(f"**{r.shows}** — rig space about {w} × {h}, feet on y {ground}, facing {r.faces}:"
                     f"\n\n{RIG_HEAD}\n"
                     + "\n".join(r.readme_rows("Duel")) + "\n")
    other = [row for row in cat.rows["Duel"] if row[3] != "rig part"]
    parts.append("Other duel pictures:\n\n" + file_table(other) + "\n")
    parts.append(MINIGAMES_NOTES)
    parts.append(file_table(cat.rows["Minigames"]) + "\n")
    parts.append(LEVELSELECT_NOTES)
    parts.append(file_table(cat.rows["LevelSelect"]) + "\n")
    parts.append(racing.NOTES)
    parts.append(file_table(cat.rows["Racing"]) + "\n")
    parts.append(planets.NOTES)
    parts.append(file_table(cat.rows["Planets"]) + "\n")
    parts.append(TICTACTOE_NOTES)
    parts.append(file_table(cat.rows["TicTacToe"]) + "\n")
    parts.append(JUMP_NOTES)
    parts.append(file_table(cat.rows["Jump"]) + "\n")
    parts.append(AIRHOCKEY_NOTES)
    parts.append(file_table(cat.rows["AirHockey"]) + "\n")
    for folder, notes in cat.notes.items():
        parts.append(notes)
        parts.append(file_table(cat.rows[folder]) + "\n")
    total = sum(len(v) for v in cat.rows.values())
    folders = ", ".join(f"{folder}/" for folder in cat.rows)
    parts.append(f"{total} files in {folders}, written by "
                 "`python3 tools/artgen/generate.py`.\n")
    return "\n".join(parts)


def update(path, cat, rigs):
    """Rewrites this generator's sections at the end of the catalogue; the rest stays as it is."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    cut = text.find(FIRST_HEADING)
    head = (text if cut < 0 else text[:cut]).rstrip("\n") + "\n\n\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(head + sections(cat, rigs))
    return os.path.relpath(path)
