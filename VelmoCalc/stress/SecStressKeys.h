#pragma once
// Key texts of the section-stress result map of CFemStressCalc
// (m_mapSecStress).  GetSectionStress writes its values under these texts
// and the flange checks, report chapters, check list and member design
// read them one at a time with GetMapValueSecStress, so the texts are an
// interface: every writer and reader uses these names, never a literal.
//
// Units: mm, mm², mm⁴, mm⁶, N, N·mm, N/mm².  Where a key is written:
//   all  every call;  C composite analysis, both moment signs;
//   P    composite, positive moment (uncracked slab);
//   N    composite, negative moment (cracked slab, deck rebar acting);
//   S    steel section only (bComposite 0);  W  only with the wind flag.
//
// Non-finite values.  The section routines do not guard their divisions:
// a missing section (Is, Iv, Irv, Aw, K, Kv or the TU sections I2, I3,
// K3 read as 0) or a bridge without longitudinal deck rebar (Ar = 0 in
// the negative-moment section) leaves inf or NaN in the stresses that
// divide by them ("Sigma_*", "Tau_*", "Nu*", creep/shrinkage/temperature
// stresses, the rebar distances "d", "dr", "ds", "Yvru", "Yvrl", "Yvsu",
// "Yvsl", "Irv" and the TU "F*" stresses).  That is deliberate: a 0 in
// place of a missing section would read as a passed check.  "StressPi" is
// also non-finite where "Sigma1" is 0.  Readers that print or compare these
// values must expect non-finite numbers.
// The warping values are no such division: a small or zero warping
// parameter takes its limits (Mwa → −Mt·L/8, Twa → Mt/2), and a section
// without a warping constant (a flange plate missing) has no warping
// stiffness, so "Mwa", "Twa", "Fw" and "Nuw" are 0 and its torsion is the
// St Venant shear of "Nut_*", which is still checked.

namespace stress_key
{
// ---- General plate girders (GetSectionStress_GenGirder) ----

// bending moment from the dead load carried by the steel section (selector 15) and by the
// composite section (16) [all; N·mm]
constexpr const char* kMomentPreDead = "MomentPreDead";
constexpr const char* kMomentPostDead = "MomentPostDead";
// bending moment, design envelope maximum and minimum [all; N·mm]
constexpr const char* kMomentSumMax = "MomentSumMax";
constexpr const char* kMomentSumMin = "MomentSumMin";
// bending moment from wind and from live load, maximum or minimum by the moment sign [all; N·mm]
constexpr const char* kMomentWind = "MomentWind";
constexpr const char* kMomentLive = "MomentLive";
// the same six for the shear force (sign of the shear force) [all; N]
constexpr const char* kShearPreDead = "ShearPreDead";
constexpr const char* kShearPostDead = "ShearPostDead";
constexpr const char* kShearSumMax = "ShearSumMax";
constexpr const char* kShearSumMin = "ShearSumMin";
constexpr const char* kShearWind = "ShearWind";
constexpr const char* kShearLive = "ShearLive";
// the same six for the torsional moment (sign of the torsion) [all; N·mm]
constexpr const char* kTorsionPreDead = "TorsionPreDead";
constexpr const char* kTorsionPostDead = "TorsionPostDead";
constexpr const char* kTorsionSumMax = "TorsionSumMax";
constexpr const char* kTorsionSumMin = "TorsionSumMin";
constexpr const char* kTorsionWind = "TorsionWind";
constexpr const char* kTorsionLive = "TorsionLive";
// "TorsionSumMax" if the torsion sign is positive, else "TorsionSumMin" [all; N·mm]
constexpr const char* kTorsionSum = "TorsionSum";
// influence coefficient at the station (1, the statically determinate girder, without the
// influence-line analysis) [all; 1]
constexpr const char* kK = "K";
// modular ratio n [all; 1]
constexpr const char* kN = "N";
// steel top and bottom fibre stress from the steel-section dead load [C, S; N/mm²]
constexpr const char* kSigmaSu = "Sigma_su";
constexpr const char* kSigmaSl = "Sigma_sl";
// web shear stress from the steel-section dead load, shear plus St Venant torsion [C, S; N/mm²]
constexpr const char* kTauS = "Tau_s";
// distance from the composite neutral axis to slab top and slab soffit [P; mm]
constexpr const char* kYvcu = "Yvcu";
constexpr const char* kYvcl = "Yvcl";
// distance from the neutral axis of the composite (P) or cracked (N) section to steel top and
// steel bottom [P, N; mm]
constexpr const char* kYvsu = "Yvsu";
constexpr const char* kYvsl = "Yvsl";
// post-composite dead load: slab top and soffit concrete stress (P); upper and lower rebar
// stress (N); steel top and bottom stress on the steel section (S) [P, N, S; N/mm²]
constexpr const char* kSigmaVcu = "Sigma_vcu";
constexpr const char* kSigmaVcl = "Sigma_vcl";
// post-composite dead load: steel top and bottom (P, N); live load on the steel section, steel
// top and bottom (S) [P, N, S; N/mm²]
constexpr const char* kSigmaVsu = "Sigma_vsu";
constexpr const char* kSigmaVsl = "Sigma_vsl";
// web shear stress from the post-composite dead load [P, N; N/mm²]
constexpr const char* kTauSv = "Tau_sv";
// web shear stress from the post-composite dead load on the steel section [S; N/mm²]
constexpr const char* kTauSc = "Tau_sc";
// the five post-composite values for live load [P, N; N/mm²]
constexpr const char* kSigmaVcuL = "Sigma_vcu_l";
constexpr const char* kSigmaVclL = "Sigma_vcl_l";
constexpr const char* kSigmaVsuL = "Sigma_vsu_l";
constexpr const char* kSigmaVslL = "Sigma_vsl_l";
constexpr const char* kTauSvL = "Tau_sv_l";
// the five post-composite values for wind [P, N; N/mm²]
constexpr const char* kSigmaVcuW = "Sigma_vcu_w";
constexpr const char* kSigmaVclW = "Sigma_vcl_w";
constexpr const char* kSigmaVsuW = "Sigma_vsu_w";
constexpr const char* kSigmaVslW = "Sigma_vsl_w";
constexpr const char* kTauSvW = "Tau_sv_w";
// creep coefficient φ1; concrete elastic modulus [P; 1; N/mm²]
constexpr const char* kCreepCoef1 = "CreepCoef1";
constexpr const char* kEc = "Ec";
// effective concrete modulus and modular ratio for creep [P, N; N/mm²; 1]
constexpr const char* kEc1 = "Ec1";
constexpr const char* kN1 = "n1";
// transformed area for creep; distance from its neutral axis to the slab centroid and to the
// steel centroid [P, N; mm²; mm]
constexpr const char* kAv1 = "Av1";
constexpr const char* kDc1 = "Dc1";
constexpr const char* kDs1 = "Ds1";
// fibre distances (slab top, soffit, steel top, bottom) and moment of inertia of the creep
// section [P; mm; mm⁴]
constexpr const char* kYv1cu = "Yv1cu";
constexpr const char* kYv1cl = "Yv1cl";
constexpr const char* kYv1su = "Yv1su";
constexpr const char* kYv1sl = "Yv1sl";
constexpr const char* kIv1 = "Iv1";
// steel centroid to slab centroid, (ysu − tu) + hh + ts/2; distance from the composite neutral
// axis to the slab centroid [P; mm]
constexpr const char* kD = "D";
constexpr const char* kDc = "Dc";
// slab force from the sustained load; creep force; creep moment [P, N; N; N; N·mm]
constexpr const char* kNc = "Nc";
constexpr const char* kPCreep = "PCreep";
constexpr const char* kMCreep = "MCreep";
// post-composite dead-load stress at slab top and soffit (P) or at upper and lower rebar (N)
// [P, N; N/mm²]
constexpr const char* kSigmaCu = "Sigma_cu";
constexpr const char* kSigmaCl = "Sigma_cl";
// creep stresses at slab top, soffit (P) or upper, lower rebar (N), steel top, steel bottom [P,
// N; N/mm²]
constexpr const char* kSigmaCu1 = "Sigma_cu1";
constexpr const char* kSigmaCl1 = "Sigma_cl1";
constexpr const char* kSigmaVsu1 = "Sigma_vsu1";
constexpr const char* kSigmaVsl1 = "Sigma_vsl1";
// shrinkage strain; creep coefficient for shrinkage; modular ratio for shrinkage [P, N; 1]
constexpr const char* kEpsilon = "Epsilon";
constexpr const char* kCreepCoef2 = "CreepCoef2";
constexpr const char* kN2 = "n2";
// effective concrete modulus for shrinkage [P; N/mm²]
constexpr const char* kEc2 = "Ec2";
// transformed area, distances and moment of inertia of the shrinkage section [P, N; mm², mm, mm⁴]
constexpr const char* kAv2 = "Av2";
constexpr const char* kDc2 = "Dc2";
constexpr const char* kDs2 = "Ds2";
constexpr const char* kIv2 = "Iv2";
// fibre distances of the shrinkage section [P; mm]
constexpr const char* kYv2cu = "Yv2cu";
constexpr const char* kYv2cl = "Yv2cl";
constexpr const char* kYv2su = "Yv2su";
constexpr const char* kYv2sl = "Yv2sl";
// shrinkage force and moment [P, N; N; N·mm]
constexpr const char* kPShrink = "PShrink";
constexpr const char* kMShrink = "MShrink";
// shrinkage stresses at the four fibres (as for creep) [P, N; N/mm²]
constexpr const char* kSigmaCu2 = "Sigma_cu2";
constexpr const char* kSigmaCl2 = "Sigma_cl2";
constexpr const char* kSigmaVsu2 = "Sigma_vsu2";
constexpr const char* kSigmaVsl2 = "Sigma_vsl2";
// temperature difference ΔT; free strain α·ΔT [P, N; °C; 1]
constexpr const char* kTemperature = "Temperature";
constexpr const char* kEt = "Et";
// distance from the composite neutral axis to the slab centroid (temperature stage) [P; mm]
constexpr const char* kDct = "Dct";
// Es/n·Et, the restrained concrete stress (the modulus of the restraint force P1) [P, N; N/mm²]
constexpr const char* kEct = "Ect";
// Es·Et, the restrained rebar stress [N; N/mm²]
constexpr const char* kErt = "Ert";
// temperature force in the slab [P, N; N]
constexpr const char* kP1 = "P1";
// temperature stresses at the four fibres [P, N; N/mm²]
constexpr const char* kSigmaCut = "Sigma_cut";
constexpr const char* kSigmaClt = "Sigma_clt";
constexpr const char* kSigmaSut = "Sigma_sut";
constexpr const char* kSigmaSlt = "Sigma_slt";
// distance of the upper rebar from the slab top and of the lower rebar from the soffit [N; mm]
constexpr const char* kTcu = "tcu";
constexpr const char* kTcl = "tcl";
// upper, lower and total rebar area in the effective width; rebar plus steel area [N; mm²]
constexpr const char* kAru = "Aru";
constexpr const char* kArl = "Arl";
constexpr const char* kAr = "Ar";
constexpr const char* kAv = "Av";
// steel centroid to rebar centroid; cracked-section neutral axis to rebar centroid and to steel
// centroid [N; mm]
constexpr const char* kd = "d";
constexpr const char* kDr = "dr";
constexpr const char* kDs = "ds";
// cracked-section distances to upper and lower rebar; its moment of inertia [N; mm; mm⁴]
constexpr const char* kYvru = "Yvru";
constexpr const char* kYvrl = "Yvrl";
constexpr const char* kIrv = "Irv";
// uncracked n-section used for creep: area, steel-to-slab centroid distance, neutral axis to
// slab and to steel centroid, moment of inertia [N; mm², mm, mm⁴]
constexpr const char* kAvc = "Avc";
constexpr const char* kDv = "Dv";
constexpr const char* kDvc = "Dvc";
constexpr const char* kDvs = "Dvs";
constexpr const char* kIcv = "Icv";
// cross-beam spacing used for warping [P, N; mm]
constexpr const char* kCrossBeamTerm = "CrossBeamTerm";
// torsion sum of the run (the torsion block) [P, N; N·mm]
constexpr const char* kMt = "Mt";
constexpr const char* kMtW = "Mt_w";
constexpr const char* kMtWl = "Mt_wl";
// sectorial coordinate of the flange tip about the shear centre, upper
// flange ("Wn") and lower flange ("Wn_Dn") [P, N; mm²]
constexpr const char* kWn = "Wn";
constexpr const char* kWhW = "Wh_w";
constexpr const char* kWhWl = "Wh_wl";
constexpr const char* kWnDn = "Wn_Dn";
constexpr const char* kWhDnW = "Wh_Dn_w";
constexpr const char* kWhDnWl = "Wh_Dn_wl";
// warping constant [P, N; mm⁶]
constexpr const char* kLw = "lw";
constexpr const char* kLwW = "lw_w";
constexpr const char* kLwWl = "lw_wl";
// warping parameter α [P, N; 1]
constexpr const char* kAlpha = "Alpha";
constexpr const char* kAlphaW = "Alpha_w";
constexpr const char* kAlphaWl = "Alpha_wl";
// warping bimoment [P, N; N·mm²]
constexpr const char* kMwa = "Mwa";
constexpr const char* kMwaW = "Mwa_w";
constexpr const char* kMwaWl = "Mwa_wl";
// warping torsion [P, N; N·mm]
constexpr const char* kTwa = "Twa";
constexpr const char* kTwaW = "Twa_w";
constexpr const char* kTwaWl = "Twa_wl";
// warping statical moment of the upper flange at the web [P, N; mm⁴]
constexpr const char* kSwa = "Swa";
constexpr const char* kSwaW = "Swa_w";
constexpr const char* kSwaWl = "Swa_wl";
// web shear stress from the shear force [P, N; N/mm²]
constexpr const char* kNu = "Nu";
constexpr const char* kNuW = "Nu_w";
constexpr const char* kNuWl = "Nu_wl";
// St Venant torsion shear stress in web and top flange [P, N; N/mm²]
constexpr const char* kNutWeb = "Nut_Web";
constexpr const char* kNutWebW = "Nut_Web_w";
constexpr const char* kNutWebWl = "Nut_Web_wl";
constexpr const char* kNutFL = "Nut_FL";
constexpr const char* kNutFLW = "Nut_FL_w";
constexpr const char* kNutFLWl = "Nut_FL_wl";
// warping shear stress in the upper flange [P, N; N/mm²]
constexpr const char* kNuw = "Nuw";
constexpr const char* kNuwW = "Nuw_w";
constexpr const char* kNuwWl = "Nuw_wl";
// web and flange shear sums [P, N; N/mm²]
constexpr const char* kNuWeb = "Nu_Web";
constexpr const char* kNuWebW = "Nu_Web_w";
constexpr const char* kNuWebWl = "Nu_Web_wl";
constexpr const char* kNuFL = "Nu_FL";
constexpr const char* kNuFLW = "Nu_FL_w";
constexpr const char* kNuFLWl = "Nu_FL_wl";
// warping normal stress at the tip of the upper flange ("Fw") and of the
// lower flange ("Fw_Dn") [P, N; N/mm²]
constexpr const char* kFw = "Fw";
constexpr const char* kFwW = "Fw_w";
constexpr const char* kFwWl = "Fw_wl";
constexpr const char* kFwDn = "Fw_Dn";
constexpr const char* kFwDnW = "Fw_Dn_w";
constexpr const char* kFwDnWl = "Fw_Dn_wl";
// the lower flange's own shear: its warping statical moment at the web
// [P, N; mm⁴], its St Venant and warping shear stresses and their sum
// [P, N; N/mm²]
constexpr const char* kSwaDn = "Swa_Dn";
constexpr const char* kSwaDnW = "Swa_Dn_w";
constexpr const char* kSwaDnWl = "Swa_Dn_wl";
constexpr const char* kNutFLDn = "Nut_FL_Dn";
constexpr const char* kNutFLDnW = "Nut_FL_Dn_w";
constexpr const char* kNutFLDnWl = "Nut_FL_Dn_wl";
constexpr const char* kNuwDn = "Nuw_Dn";
constexpr const char* kNuwDnW = "Nuw_Dn_w";
constexpr const char* kNuwDnWl = "Nuw_Dn_wl";
constexpr const char* kNuFLDn = "Nu_FL_Dn";
constexpr const char* kNuFLDnW = "Nu_FL_Dn_w";
constexpr const char* kNuFLDnWl = "Nu_FL_Dn_wl";
// combined shear stress (the torsion block; S: steel-only shear) [P, N ("Tau_shear" also S); N/mm²]
constexpr const char* kTauShear = "Tau_shear";
constexpr const char* kTauShearW = "Tau_shear_w";
constexpr const char* kTauShearWl = "Tau_shear_wl";
// steel top and bottom stress from dead loads, creep and shrinkage; stress gradient ratio
// (Sigma1 − Sigma2)/Sigma1 [P, N; N/mm²; 1]
constexpr const char* kSigma1 = "Sigma1";
constexpr const char* kSigma2 = "Sigma2";
constexpr const char* kStressPi = "StressPi";
// hybrid-girder factor for the steel-section and for the composite-section stresses (1.0 unless
// the composite analysis finds a hybrid section) [all; 1]; "Pos" is the factor after composite
// action, of the section the moment's sign puts in force (uncracked at a positive moment, the
// steel with the deck bars at a negative one), so one key serves both signs
constexpr const char* kHyRPre = "HyR_Pre";
constexpr const char* kHyRPos = "HyR_Pos";
// "Mt" and "Alpha" are written twice in a composite call: first as the
// temperature moment and the thermal coefficient, then by the torsion block
// as the torsion sum and the warping parameter, which are the values left.

// ---- TU girders (GetSectionStress_TUGirder); keys shared with the general
// routine above keep their names there ----
// stage bending moments, continuity moment, wind moment [all; N·mm]
constexpr const char* kMph1 = "Mph1";
constexpr const char* kMph2 = "Mph2";
constexpr const char* kMph3 = "Mph3";
constexpr const char* kMph4 = "Mph4";
constexpr const char* kMph5 = "Mph5";
constexpr const char* kMph6 = "Mph6";
constexpr const char* kMphT = "MphT";
constexpr const char* kMw = "Mw";
// stage shear forces, live shear of the moving-load maximum, continuity shear, wind shear [all; N]
constexpr const char* kSph1 = "Sph1";
constexpr const char* kSph2 = "Sph2";
constexpr const char* kSph3 = "Sph3";
constexpr const char* kSph4 = "Sph4";
constexpr const char* kSph5 = "Sph5";
constexpr const char* kSph6 = "Sph6";
constexpr const char* kSph6_1 = "Sph6_1";
constexpr const char* kSphT = "SphT";
constexpr const char* kSw = "Sw";
// torsional moments: steel and binding concrete stage, composite dead load, live, wind [all; N·mm]
constexpr const char* kMst = "Mst";
constexpr const char* kMsct = "Msct";
constexpr const char* kMvt = "Mvt";
constexpr const char* kMwt = "Mwt";
// section dimensions: slab thickness ("Td"), binding concrete, plates, effective width [all; mm]
constexpr const char* kTd = "Td";
constexpr const char* kBc = "Bc";
constexpr const char* kTc = "Tc";
constexpr const char* kDist = "Dist";
constexpr const char* kBu = "Bu";
constexpr const char* kTu = "Tu";
constexpr const char* kTw = "Tw";
constexpr const char* kHw = "Hw";
constexpr const char* kBl = "Bl";
constexpr const char* kTl = "Tl";
constexpr const char* kBeff = "Beff";
// steel centroid to steel top (positive) and bottom (negative) [all; mm]
constexpr const char* kYsu = "Ysu";
constexpr const char* kYsl = "Ysl";
// steel with binding concrete: binding concrete top and bottom, steel top and bottom [P; mm]
constexpr const char* kYvcu2 = "Yvcu2";
constexpr const char* kYvcl2 = "Yvcl2";
constexpr const char* kYvsu2 = "Yvsu2";
constexpr const char* kYvsl2 = "Yvsl2";
// full composite section: slab top and soffit ("Yvcu", "Yvcl" are the binding concrete there)
// [P; mm]
constexpr const char* kYvdu = "Yvdu";
constexpr const char* kYvdl = "Yvdl";
// steel top and bottom stresses of the stages 1 to 6 [1-3 all, 4-6 P; N/mm²]
constexpr const char* kFsu1 = "Fsu1";
constexpr const char* kFsl1 = "Fsl1";
constexpr const char* kFsu2 = "Fsu2";
constexpr const char* kFsl2 = "Fsl2";
constexpr const char* kFsu3 = "Fsu3";
constexpr const char* kFsl3 = "Fsl3";
constexpr const char* kFsu4 = "Fsu4";
constexpr const char* kFsl4 = "Fsl4";
constexpr const char* kFsu5 = "Fsu5";
constexpr const char* kFsl5 = "Fsl5";
constexpr const char* kFsu6 = "Fsu6";
constexpr const char* kFsl6 = "Fsl6";
// steel stresses of the deck and live stages on the rebar section [N; N/mm²]
constexpr const char* kFvsuDeck = "Fvsu_Deck";
constexpr const char* kFvslDeck = "Fvsl_Deck";
constexpr const char* kFvsuLive = "Fvsu_Live";
constexpr const char* kFvslLive = "Fvsl_Live";
// creep and shrinkage of the binding concrete [P; N/mm²]
constexpr const char* kFsuCc = "Fsu_cc";
constexpr const char* kFslCc = "Fsl_cc";
constexpr const char* kFsuCs = "Fsu_cs";
constexpr const char* kFslCs = "Fsl_cs";
// creep and shrinkage of the deck slab, temperature difference [all; N/mm²]
constexpr const char* kFsuDc = "Fsu_dc";
constexpr const char* kFslDc = "Fsl_dc";
constexpr const char* kFsuDs = "Fsu_ds";
constexpr const char* kFslDs = "Fsl_ds";
constexpr const char* kFsuDt = "Fsu_dt";
constexpr const char* kFslDt = "Fsl_dt";
// wind [W; N/mm²]
constexpr const char* kFsuw = "Fsuw";
constexpr const char* kFslw = "Fslw";

// ---- TU flange check (GetFlangeStress_TUGirder), written back into the map ----
// compression and tension allowables of the section
constexpr const char* kSigmaCA = "SigmaCA";
constexpr const char* kSigmaTA = "SigmaTA";
// governing top and bottom flange stresses and their allowables
constexpr const char* kMaxUp = "Max_up";
constexpr const char* kMaxLo = "Max_lo";
constexpr const char* kMaxUpA = "Max_upA";
constexpr const char* kMaxLoA = "Max_loA";
// web shear of the two governing combinations and its allowables
constexpr const char* kTauUp = "Tau_up";
constexpr const char* kTauLo = "Tau_lo";
constexpr const char* kTauUpA = "Tau_upA";
constexpr const char* kTauLoA = "Tau_loA";
// (stress/allowable)² + (shear/allowable shear)² of the governing combinations
constexpr const char* kMaxRateUp = "MaxRate_up";
constexpr const char* kMaxRateLo = "MaxRate_lo";

// Every key of the general routine, in the order of the groups above.
inline constexpr const char* kGeneralKeys[] = {
    kMomentPreDead, kMomentPostDead, kMomentSumMax, kMomentSumMin, kMomentWind, kMomentLive,
    kShearPreDead, kShearPostDead, kShearSumMax, kShearSumMin, kShearWind, kShearLive,
    kTorsionPreDead, kTorsionPostDead, kTorsionSumMax, kTorsionSumMin, kTorsionWind, kTorsionLive,
    kTorsionSum, kK, kN, kSigmaSu, kSigmaSl, kTauS, kYvcu, kYvcl, kYvsu, kYvsl, kSigmaVcu,
    kSigmaVcl, kSigmaVsu, kSigmaVsl, kTauSv, kTauSc, kSigmaVcuL, kSigmaVclL, kSigmaVsuL,
    kSigmaVslL, kTauSvL, kSigmaVcuW, kSigmaVclW, kSigmaVsuW, kSigmaVslW, kTauSvW, kCreepCoef1, kEc,
    kEc1, kN1, kAv1, kDc1, kDs1, kYv1cu, kYv1cl, kYv1su, kYv1sl, kIv1, kD, kDc, kNc, kPCreep,
    kMCreep, kSigmaCu, kSigmaCl, kSigmaCu1, kSigmaCl1, kSigmaVsu1, kSigmaVsl1, kEpsilon,
    kCreepCoef2, kN2, kEc2, kAv2, kDc2, kDs2, kIv2, kYv2cu, kYv2cl, kYv2su, kYv2sl, kPShrink,
    kMShrink, kSigmaCu2, kSigmaCl2, kSigmaVsu2, kSigmaVsl2, kTemperature, kEt, kDct, kEct, kErt,
    kP1, kSigmaCut, kSigmaClt, kSigmaSut, kSigmaSlt, kTcu, kTcl, kAru, kArl, kAr, kAv, kd, kDr,
    kDs, kYvru, kYvrl, kIrv, kAvc, kDv, kDvc, kDvs, kIcv, kCrossBeamTerm, kMt, kMtW, kMtWl, kWn,
    kWhW, kWhWl, kLw, kLwW, kLwWl, kAlpha, kAlphaW, kAlphaWl, kMwa, kMwaW, kMwaWl, kTwa, kTwaW,
    kTwaWl, kSwa, kSwaW, kSwaWl, kNu, kNuW, kNuWl, kNutWeb, kNutWebW, kNutWebWl, kNutFL, kNutFLW,
    kNutFLWl, kNuw, kNuwW, kNuwWl, kNuWeb, kNuWebW, kNuWebWl, kNuFL, kNuFLW, kNuFLWl, kFw, kFwW,
    kFwWl, kWnDn, kWhDnW, kWhDnWl, kFwDn, kFwDnW, kFwDnWl, kSwaDn, kSwaDnW, kSwaDnWl, kNutFLDn, kNutFLDnW,
    kNutFLDnWl, kNuwDn, kNuwDnW, kNuwDnWl, kNuFLDn, kNuFLDnW, kNuFLDnWl, kTauShear, kTauShearW, kTauShearWl, kSigma1, kSigma2, kStressPi, kHyRPre, kHyRPos
};
// Every key of the TU routine (shared ones included).
inline constexpr const char* kTUKeys[] = {
    kHyRPos, kHyRPre, kMph1, kMph2, kMph3, kMph4, kMph5, kMph6, kMphT, kMw, kSph1, kSph2, kSph3,
    kSph4, kSph5, kSph6, kSph6_1, kSphT, kSw, kMst, kMsct, kMvt, kMwt, kMomentPreDead,
    kMomentPostDead, kMomentLive, kMomentWind, kMomentSumMax, kMomentSumMin, kShearPreDead,
    kShearPostDead, kShearLive, kShearWind, kShearSumMax, kShearSumMin, kTorsionSum, kTd, kBc, kTc,
    kDist, kBu, kTu, kTw, kHw, kBl, kTl, kBeff, kYsu, kYsl, kK, kYvcu2, kYvcl2, kYvsu2, kYvsl2,
    kYvdu, kYvdl, kYvcu, kYvcl, kYvsu, kYvsl, kAru, kArl, kYvru, kYvrl, kIrv, kFsu1, kFsl1, kFsu2,
    kFsl2, kFsu3, kFsl3, kFsu4, kFsl4, kFsu5, kFsl5, kFsu6, kFsl6, kFvsuDeck, kFvslDeck, kFvsuLive,
    kFvslLive, kFsuCc, kFslCc, kFsuCs, kFslCs, kFsuDc, kFslDc, kFsuDs, kFslDs, kFsuDt, kFslDt,
    kFsuw, kFslw, kTauShear, kTauShearW, kTauShearWl
};
// The twelve keys of the TU flange check.
inline constexpr const char* kTUFlangeKeys[] = {
    kSigmaCA, kSigmaTA, kMaxUp, kMaxLo, kMaxUpA, kMaxLoA, kTauUp, kTauLo, kTauUpA, kTauLoA,
    kMaxRateUp, kMaxRateLo
};
}  // namespace stress_key
