"""The hero and the hit-point heart."""

from pixelart import Canvas

# 18 x 42, drawn one art pixel per screen pixel, facing right: helmet with a visor in front,
# an air tank on the back so the facing reads at a glance.
PLAYER = """
..................
.......KKKKK......
.....KKbBBBBKK....
....KbBBBBBBBcK...
...KbBBBBBBBBBcK..
...KbBBBBBBBBBBK..
..KnbBBBBBKKKKKKK.
..KnbBBBBKcccccccK
..KnbBBBBKcwwccccK
..KnbBBBBKcwcccctK
..KnnbBBBKttttttTK
..KnnbbBBBKKKKKKK.
...KnnbbbBBBBBBK..
....KKnnbbbbbbK...
......KKnnnnKK....
..KKKKKbbBBBBBKK..
.KhhhKnbbBBBBBBBK.
.KhGGKnbbBBKBBBBK.
.KhGgKnbbBKBBBBbK.
.KhGgKnbbBKBBBBbK.
.KhGgKnbbBKBBBBbK.
.KhGgKnbbBKbBBBbK.
.KGggKnbbBKbbbbbK.
.KgggKnnbbKKssSKK.
..KKKKkkkkkKssSK..
.....KkkkykkKKKK..
......KnnnbbbbbK..
......KnnnbbbbbK..
......KnnnKbbbbK..
......KnnnKbbbbK..
......KnnnKbbbbK..
......KnnnKbBbbK..
......KnnnKbBbbK..
......KnnnKbBbbK..
......KnnnKbBbbK..
......KnnnKbBbbK..
......KnnnKbbbbK..
......KnnnKbbbbK..
.....KkkkkKkkkkkK.
.....KkgggKkgggggK
.....KkgggKkgggggK
.....KKKKKKKKKKKKK
"""

# 10 x 10, shown 20 x 20.
HEART = """
..........
.KKK..KKK.
KRwRKKRRRK
KRwRRRRRRK
KRRRRRRRrK
KRRRRRRrrK
.KRRRRrrK.
..KRRrrK..
...KrrK...
....KK....
"""


def player():
    return Canvas.from_grid(PLAYER)


def icon(side=128):
    """The desktop icon: the hero centred on a square, each art pixel a block, as the game makes
    its window icon."""
    hero = player()
    factor = max(1, side // max(hero.width, hero.height))
    left = (side - hero.width * factor) // 2
    top = (side - hero.height * factor) // 2
    canvas = Canvas(side, side)
    for y in range(hero.height * factor):
        for x in range(hero.width * factor):
            canvas.set(left + x, top + y, hero.get(x // factor, y // factor))
    return canvas


def heart():
    return Canvas.from_grid(HEART)
