#pragma once
// Number texts of the money labels and a clamp (DoubleExtension).
//
// AbbreviateNumber(number, roundType, charAfterDot):
//   - number < 1000 (every negative number too): rounded to a whole number (half to even, whatever
//     roundType says) and written in full, without suffix: 999.4 gives "999", 999.5 gives "1000".
//   - otherwise divided by the largest power 1000^i (i = 1 to 108, each power built by i multiplications
//     of 1.0 by 1000.0) that it reaches, rounded by roundType, written with at most charAfterDot
//     fraction digits (0, 1, or 2 for any other value) and followed by the suffix of AbbreviateEnum
//     member i ("K", "M", "B", "T", then "aa" to "dz"; the largest a finite double reaches is "dt").
//     No larger suffix is taken after rounding: 999999 gives "1000K".
//   - The last fraction digit rounds half away from zero on the value's 15-significant-digit decimal
//     form (1250 with one digit gives "1.3K", 1005 gives "1.01K"); trailing zeros and a bare "." are
//     dropped; the decimal mark is always "."; a value that rounds to zero has no sign.
//   - A value that is not finite is written as "NaN", "Infinity" or "-Infinity", without suffix.
// Clamp(number, min, max): min(max, number), then max(min, that); min when max < min.
// ParseToMinutesSeconds(number): whole seconds as "MM:SS" for 0 to 599 s ("01:05", "00:07"); from
// 600 s on the minutes are written in full ("10:00"); negative or NaN input gives "00:00".
#include <string>

namespace game::foundation {

struct DoubleExtension {
  DoubleExtension() = delete;

  // Member i names the power 1000^i; its suffix is its name without "_".
  // clang-format off
  enum class AbbreviateEnum : int {
    K = 1, M, B, T, aa, ab, ac, ad, ae, af, ag, ah, ai,
    aj, ak, al, am, an, ao, ap, aq, ar, _as, at, au, av,
    aw, ax, ay, az, ba, bb, bc, bd, be, bf, bg, bh, bi,
    bj, bk, bl, bm, bn, bo, bp, bq, br, bs, bt, bu, bv,
    bw, bx, by, bz, ca, cb, cc, cd, ce, cf, cg, ch, ci,
    cj, ck, cl, cm, cn, co, cp, cq, cr, cs, ct, cu, cv,
    cw, cx, cy, cz, da, db, dc, dd, de, df, dg, dh, di,
    dj, dk, dl, dm, dn, _do, dp, dq, dr, ds, dt, du, dv,
    dw, dx, dy, dz,
  };
  // clang-format on

  enum class RoundExtensionType : int {
    None = 0,       // no rounding
    Classic = 1,    // to the nearest whole number, a half to the even neighbour
    ToFloor = 2,    // down
    ToCeiling = 3,  // up
  };

  static std::string AbbreviateNumber(double number, RoundExtensionType roundType = RoundExtensionType::None,
                                      int charAfterDot = 2);
  static double Round(double value, RoundExtensionType type);
  static double Clamp(double number, double min, double max);
  static std::string ParseToMinutesSeconds(double number);
};

}  // namespace game::foundation
