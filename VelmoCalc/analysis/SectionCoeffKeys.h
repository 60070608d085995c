#pragma once
// Key texts of the section-coefficient maps of CFemModelingCalc.  The
// stress checks, member design, reports and input steps read single values
// by these texts, so they are an interface: every writer and reader uses
// these names, never a literal.  All values are in mm, mm², mm⁴.

namespace sec_key
{
// Girder section: plates and slab.
constexpr const char* kSlabWidth = "SlabWidth";
constexpr const char* kFlangeWUp = "FLANGE_W_UP";
constexpr const char* kFlangeTUp = "FLANGE_T_UP";
constexpr const char* kFlangeWDn = "FLANGE_W_DN";
constexpr const char* kFlangeTDn = "FLANGE_T_DN";
constexpr const char* kWebT = "WEB_T";
constexpr const char* kWebH = "WEB_H";
constexpr const char* kHunch = "HUNCH";
constexpr const char* kSlabThick = "SLAB_THICK";
// Per part (UP, DN, WEB, SLAB): area, centroid height above the web centre,
// first and second moments about the web centre, own second moments.
constexpr const char* kAsUp = "As_UP";
constexpr const char* kAsDn = "As_DN";
constexpr const char* kAsWeb = "As_WEB";
constexpr const char* kAsSlab = "As_SLAB";
constexpr const char* kYUp = "Y_UP";
constexpr const char* kYDn = "Y_DN";
constexpr const char* kYWeb = "Y_WEB";
constexpr const char* kYSlab = "Y_SLAB";
constexpr const char* kAsyUp = "Asy_UP";
constexpr const char* kAsyDn = "Asy_DN";
constexpr const char* kAsyWeb = "Asy_WEB";
constexpr const char* kAsySlab = "Asy_SLAB";
constexpr const char* kAsy2Up = "Asy2_UP";
constexpr const char* kAsy2Dn = "Asy2_DN";
constexpr const char* kAsy2Web = "Asy2_WEB";
constexpr const char* kAsy2Slab = "Asy2_SLAB";
constexpr const char* kIyyUp = "Iyy_UP";
constexpr const char* kIzzUp = "Izz_UP";
constexpr const char* kIyyDn = "Iyy_DN";
constexpr const char* kIzzDn = "Izz_DN";
constexpr const char* kIyyWeb = "Iyy_WEB";
constexpr const char* kIzzWeb = "Izz_WEB";
constexpr const char* kIyySlab = "Iyy_SLAB";
constexpr const char* kIzzSlab = "Izz_SLAB";
// Steel section (the slab is not in the sums).
constexpr const char* kAsSum = "As_SUM";
constexpr const char* kAsySum = "Asy_SUM";
constexpr const char* kAsy2Sum = "Asy2_SUM";
constexpr const char* kIyySum = "Iyy_SUM";
constexpr const char* kIzzSum = "Izz_SUM";
constexpr const char* kDe = "de";
constexpr const char* kYsu = "Ysu";
constexpr const char* kYsl = "Ysl";
constexpr const char* kIsApo = "IsApo";
constexpr const char* kI33 = "I33";
constexpr const char* kI22 = "I22";
constexpr const char* kK = "K";
// Composite section with the slab (bridges other than TU girders).
constexpr const char* kAcsSum = "Acs_SUM";
constexpr const char* kAvSum = "Av_SUM";
constexpr const char* kDv = "dv";
constexpr const char* kDvc = "dvc";
constexpr const char* kDvs = "dvs";
constexpr const char* kYvcu = "Yvcu";
constexpr const char* kYvcl = "Yvcl";
constexpr const char* kYvsu = "Yvsu";
constexpr const char* kYvsl = "Yvsl";
constexpr const char* kIgc = "Igc";
constexpr const char* kIgcs = "Igcs";
constexpr const char* kIvApo = "IvApo";
constexpr const char* kIv33 = "Iv33";
constexpr const char* kIv22 = "Iv22";
constexpr const char* kKv = "Kv";
constexpr const char* kWarpingIw = "WarpingIw";
constexpr const char* kWarpingAlpha = "WarpingAlpha";
// TU girder: with the restraint concrete (c), then with the slab (d).
constexpr const char* kAc = "Ac";
constexpr const char* kApNc = "ApNc";
constexpr const char* kAvc = "Avc";
constexpr const char* kIc = "Ic";
constexpr const char* kDc = "Dc";
constexpr const char* kDvcTU = "Dvc";
constexpr const char* kDvsTU = "Dvs";
constexpr const char* kIvc33 = "Ivc33";
constexpr const char* kIvc22 = "Ivc22";
constexpr const char* kKvc = "Kvc";
constexpr const char* kBindConWidth = "BindConWidth";
constexpr const char* kBindConThick = "BindConThick";
constexpr const char* kBindConDist = "BindConDist";
constexpr const char* kBindConDis = "BindConDis";
constexpr const char* kAd = "Ad";
constexpr const char* kApNd = "ApNd";
constexpr const char* kAvd = "Avd";
constexpr const char* kId = "Id";
constexpr const char* kDd = "Dd";
constexpr const char* kDvd = "Dvd";
constexpr const char* kDvsc = "Dvsc";
constexpr const char* kIvd33 = "Ivd33";
constexpr const char* kIvd22 = "Ivd22";
constexpr const char* kKvd = "Kvd";
constexpr const char* kBindFck = "BindFck";
// The bridge's cross-beam spacing used for warping (mm); read by the
// torsion check, written by nothing here.
constexpr const char* kCrossBeamTerm = "CrossBeamTerm";

// Cross members (m_MapSecCoCR): plates up, lo, w.
constexpr const char* kCrUpL = "up_l";
constexpr const char* kCrUpT = "up_t";
constexpr const char* kCrLoL = "lo_l";
constexpr const char* kCrLoT = "lo_t";
constexpr const char* kCrWL = "w_l";
constexpr const char* kCrWT = "w_t";
constexpr const char* kCrUpAs = "up_As";
constexpr const char* kCrLoAs = "lo_As";
constexpr const char* kCrWAs = "w_As";
constexpr const char* kCrUpY = "up_y";
constexpr const char* kCrLoY = "lo_y";
constexpr const char* kCrWY = "w_y";
constexpr const char* kCrUpAsy = "up_Asy";
constexpr const char* kCrLoAsy = "lo_Asy";
constexpr const char* kCrWAsy = "w_Asy";
constexpr const char* kCrUpAsy2 = "up_Asy2";
constexpr const char* kCrLoAsy2 = "lo_Asy2";
constexpr const char* kCrWAsy2 = "w_Asy2";
constexpr const char* kCrUpIo = "up_Io";
constexpr const char* kCrLoIo = "lo_Io";
constexpr const char* kCrWIo = "w_Io";
constexpr const char* kCrUpIoo = "up_Ioo";
constexpr const char* kCrLoIoo = "lo_Ioo";
constexpr const char* kCrWIoo = "w_Ioo";
constexpr const char* kCrSumAs = "Sum_As";
constexpr const char* kCrSumAsy = "Sum_Asy";
constexpr const char* kCrSumAsy2 = "Sum_Asy2";
constexpr const char* kCrSumIo = "Sum_Io";
constexpr const char* kCrSumIoo = "Sum_Ioo";
// "I33", "I22" and "K" of a cross member use the girder names above.
}  // namespace sec_key
