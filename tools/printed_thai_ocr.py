#!/usr/bin/env python3
"""How well does printed Thai read?  Prints a word list through the program's own line output
(tools/print_words), puts the stream on the virtual printer (`tabian --print-file`), rasterises the
PDF with pdftoppm, cuts one picture a word and reads each with `tesseract --psm 7 -l tha`.

Reports, per pitch (12 and 10 cpi, and `heading`: the certificate's double-size heading rows) and
resolution (200 and 300 dpi unless `--dpi` names others): the character error rate
(Levenshtein distance over code points / truth length, white space ignored), the words read
exactly, and the letters and marks read wrong most often (the share of their occurrences that did
not come out as themselves). `--reference FACE.ttf` reads the same words drawn with a TrueType face
at the printer's body height (23 dots at 360 dpi), the yardstick.

    tools/printed_thai_ocr.py [--build build] [--words tools/printed_thai_words.txt]
                              [--pitch 12 10 heading] [--dpi 200 300 360]
                              [--keep DIR] [--reference /usr/share/fonts/truetype/tlwg/Loma.ttf]
"""
import argparse, collections, concurrent.futures, os, subprocess, sys, tempfile, unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

try:
    from PIL import Image, ImageDraw, ImageFont
except ImportError:  # the distribution's python3 may have it where another python3 comes first
    if os.path.exists('/usr/bin/python3') and not os.environ.get('PRINTED_THAI_REEXEC'):
        os.environ['PRINTED_THAI_REEXEC'] = '1'
        os.execv('/usr/bin/python3', ['/usr/bin/python3', os.path.abspath(__file__)] + sys.argv[1:])
    sys.exit('printed_thai_ocr: needs Pillow (apt-get install python3-pil)')

BODY_DOTS_360 = 23  # the height of the Thai letters' body on the printer, in dots of 1/360 in


def read_words(path):
    with open(path, encoding='utf-8') as f:
        return [w.strip() for w in f if w.strip() and not w.startswith('#')]


def normal(text):
    text = unicodedata.normalize('NFC', ''.join(text.split()))
    return text.replace('\u0e4d\u0e32', '\u0e33')


def alignment(truth, read):
    """Levenshtein distance, and for each truth letter whether it came out as itself."""
    n, m = len(truth), len(read)
    d = [[0] * (m + 1) for _ in range(n + 1)]
    for i in range(n + 1):
        d[i][0] = i
    for j in range(m + 1):
        d[0][j] = j
    for i in range(1, n + 1):
        for j in range(1, m + 1):
            d[i][j] = min(d[i - 1][j] + 1, d[i][j - 1] + 1,
                          d[i - 1][j - 1] + (truth[i - 1] != read[j - 1]))
    right = [False] * n
    i, j = n, m
    while i > 0 and j > 0:
        if d[i][j] == d[i - 1][j - 1] + (truth[i - 1] != read[j - 1]):
            right[i - 1] = truth[i - 1] == read[j - 1]
            i, j = i - 1, j - 1
        elif d[i][j] == d[i - 1][j] + 1:
            i -= 1
        else:
            j -= 1
    return d[n][m], right


def word_boxes(page, gap):
    """The ink of each printed word: rows of ink closer than `gap` belong to one word."""
    w, h = page.size
    dark_rows = []
    for y in range(h):
        if page.crop((0, y, w, y + 1)).getextrema()[0] < 128:
            dark_rows.append(y)
    bands = []
    for y in dark_rows:
        if bands and y - bands[-1][1] <= gap:
            bands[-1][1] = y
        else:
            bands.append([y, y])
    boxes = []
    for top, bottom in bands:
        band = page.crop((0, top, w, bottom + 1)).point(lambda v: 255 if v < 128 else 0)
        left, _, right, _ = band.getbbox()
        boxes.append((left, top, right, bottom + 1))
    return boxes


def ocr(path):
    # One thread each: the words are read side by side instead.
    env = dict(os.environ, OMP_THREAD_LIMIT='1')
    out = subprocess.run(['tesseract', path, 'stdout', '--psm', '7', '-l', 'tha'],
                         capture_output=True, text=True, env=env)
    return out.stdout.strip()


def crop_words(pdf, dpi, workdir, count):
    prefix = os.path.join(workdir, 'page')
    subprocess.run(['pdftoppm', '-r', str(dpi), '-gray', pdf, prefix], check=True)
    pictures = []
    pad = dpi // 10
    for name in sorted(os.listdir(workdir)):
        if not (name.startswith('page') and name.endswith('.pgm')):
            continue
        page = Image.open(os.path.join(workdir, name)).convert('L')
        for box in word_boxes(page, gap=dpi // 25):
            word = page.crop(box)
            framed = Image.new('L', (word.width + 2 * pad, word.height + 2 * pad), 255)
            framed.paste(word, (pad, pad))
            path = os.path.join(workdir, 'word%03d.png' % len(pictures))
            framed.save(path)
            pictures.append(path)
    if len(pictures) != count:
        sys.exit('printed_thai_ocr: %d words on paper, %d in the list (at %d dpi)'
                 % (len(pictures), count, dpi))
    return pictures


def draw_words(face, words, dpi, workdir, scale=1):
    """The yardstick: each word drawn with a TrueType face at the printer's body height (`scale`
    times it: 2 for the double-size headings)."""
    body = scale * BODY_DOTS_360 * dpi / 360
    size = 10
    while True:
        font = ImageFont.truetype(face, size)
        top, bottom = font.getbbox('\u0e19')[1], font.getbbox('\u0e19')[3]
        if bottom - top >= body:
            break
        size += 1
    pictures = []
    pad = dpi // 10
    for i, word in enumerate(words):
        left, top, right, bottom = font.getbbox(word)
        picture = Image.new('L', (right - left + 2 * pad, bottom - top + 2 * pad), 255)
        draw = ImageDraw.Draw(picture)
        draw.fontmode = '1'
        draw.text((pad - left, pad - top), word, font=font, fill=0)
        path = os.path.join(workdir, 'word%03d.png' % i)
        picture.save(path)
        pictures.append(path)
    return pictures


def score(words, pictures, jobs):
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        readings = list(pool.map(ocr, pictures))
    errors = letters = exact = 0
    per_letter = collections.defaultdict(lambda: [0, 0])
    for truth, reading in zip(words, readings):
        truth, reading = normal(truth), normal(reading)
        distance, right = alignment(truth, reading)
        errors += distance
        letters += len(truth)
        exact += distance == 0
        for letter, ok in zip(truth, right):
            per_letter[letter][0] += 1
            per_letter[letter][1] += not ok
    return errors / letters, exact, per_letter, readings


def shown(letter):
    return ('\u0e2d' + letter) if unicodedata.combining(letter) else letter


def report(label, words, result, worst):
    cer, exact, per_letter, _ = result
    print('%-24s cer=%5.1f%%  words=%d/%d' % (label, 100 * cer, exact, len(words)))
    ranked = sorted(per_letter.items(), key=lambda kv: (-kv[1][1] / kv[1][0], -kv[1][0]))
    wrong = ['%s %d%% of %d' % (shown(k), round(100 * v[1] / v[0]), v[0])
             for k, v in ranked[:worst] if v[1]]
    if wrong:
        print('    read wrong most: ' + ', '.join(wrong))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--build', default=os.path.join(ROOT, 'build'))
    parser.add_argument('--words', default=os.path.join(HERE, 'printed_thai_words.txt'))
    parser.add_argument('--pitch', nargs='+', default=['12', '10'], choices=['12', '10', 'heading'])
    parser.add_argument('--dpi', type=int, nargs='+', default=[200, 300])
    parser.add_argument('--reference', action='append', default=[], help='a TrueType face')
    parser.add_argument('--keep', help='keep the pictures, streams and readings in DIR')
    parser.add_argument('--worst', type=int, default=12, help='letters listed per line')
    parser.add_argument('--jobs', type=int, default=4)
    args = parser.parse_args()
    words = read_words(args.words)
    scratch = args.keep or tempfile.mkdtemp(prefix='printed_thai_')
    os.makedirs(scratch, exist_ok=True)
    tabian = os.path.abspath(os.path.join(args.build, 'app', 'tabian'))
    printer = os.path.abspath(os.path.join(args.build, 'tools', 'print_words'))
    figures = []
    for pitch in args.pitch:
        stream = os.path.join(scratch, 'words%s.prn' % pitch)
        pdf = os.path.join(scratch, 'words%s.pdf' % pitch)
        subprocess.run([printer, args.words, stream, pitch], check=True,
                       stderr=subprocess.DEVNULL)
        subprocess.run([tabian, '--print-file', stream, pdf], check=True, cwd=scratch)
        for dpi in args.dpi:
            workdir = os.path.join(scratch, '%s-%ddpi' % (pitch, dpi))
            os.makedirs(workdir, exist_ok=True)
            result = score(words, crop_words(pdf, dpi, workdir, len(words)), args.jobs)
            label = 'printer heading' if pitch == 'heading' else 'printer %s cpi' % pitch
            report('%s %d dpi' % (label, dpi), words, result, args.worst)
            figures.append(result)
            with open(os.path.join(workdir, 'readings.txt'), 'w', encoding='utf-8') as f:
                for truth, reading in zip(words, result[3]):
                    f.write('%s\t%s\t%s\n' % ('=' if normal(truth) == normal(reading) else 'x',
                                              truth, reading))
    scales = sorted({2 if pitch == 'heading' else 1 for pitch in args.pitch})
    for face in args.reference:
        for scale in scales:
            for dpi in args.dpi:
                name = os.path.basename(face) + (' double' if scale == 2 else '')
                workdir = os.path.join(scratch, '%s-%ddpi' % (name.replace(' ', '-'), dpi))
                os.makedirs(workdir, exist_ok=True)
                result = score(words, draw_words(face, words, dpi, workdir, scale), args.jobs)
                report('%s %d dpi' % (name, dpi), words, result, args.worst)
    if figures:
        worst_cer = max(f[0] for f in figures)
        fewest = min(f[1] for f in figures)
        print('printed_thai_ocr: cer<=%.1f%% words>=%d/%d' % (100 * worst_cer, fewest, len(words)))
    if not args.keep:
        subprocess.run(['rm', '-rf', scratch])


if __name__ == '__main__':
    main()
