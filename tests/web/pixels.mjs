// Screenshots read back as pixels in the page itself (its 2D canvas decodes the PNG), and the measures
// the checks use.

// The RGBA pixels of a PNG screenshot: { width, height, data }.
export async function decodePng(page, png) {
  const base64 = Buffer.from(png).toString('base64');
  return page.evaluate(async (encoded) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + encoded;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const { data } = context.getImageData(0, 0, image.width, image.height);
    return { width: image.width, height: image.height, data: Array.from(data) };
  }, base64);
}

// Distinct colours (5 bits a channel) over every other pixel: a lit, furnished room has hundreds.
export function distinctColours(image) {
  const colours = new Set();
  for (let y = 0; y < image.height; y += 2)
    for (let x = 0; x < image.width; x += 2) {
      const i = 4 * (y * image.width + x);
      colours.add((image.data[i] >> 3) << 10 | (image.data[i + 1] >> 3) << 5 | (image.data[i + 2] >> 3));
    }
  return colours.size;
}

// Mean absolute difference per channel of two images of one size, over a rectangle (all by default).
export function meanDifference(a, b, { x = 0, y = 0, width = a.width, height = a.height } = {}) {
  let sum = 0;
  for (let row = y; row < y + height; ++row)
    for (let column = x; column < x + width; ++column) {
      const i = 4 * (row * a.width + column);
      for (let c = 0; c < 3; ++c) sum += Math.abs(a.data[i + c] - b.data[i + c]);
    }
  return sum / (3 * width * height);
}

// Pixels whose brightness differs by more than `threshold` between two images of one size, and how many of
// them are brighter in `a`.
export function brightnessChanges(a, b, threshold = 6) {
  const luma = (data, i) => 0.299 * data[i] + 0.587 * data[i + 1] + 0.114 * data[i + 2];
  let changed = 0, brighter = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    const difference = luma(a.data, i) - luma(b.data, i);
    if (Math.abs(difference) <= threshold) continue;
    ++changed;
    if (difference > 0) ++brighter;
  }
  return { changed, brighter };
}
