#pragma once
// The 23 source modules and their group boxes' controls.

#include <memory>

#include "sources/air/UnitAZS.h"
#include "sources/air/UnitAkkumulator.h"
#include "sources/air/UnitDerevo.h"
#include "sources/air/UnitDizel.h"
#include "sources/air/UnitHleb.h"
#include "sources/air/UnitKorovi.h"
#include "sources/air/UnitKraska.h"
#include "sources/air/UnitMaterial.h"
#include "sources/air/UnitMetall.h"
#include "sources/air/UnitSvarka.h"
#include "sources/air/UnitToplivo.h"
#include "sources/air/UnitZerno.h"
#include "sources/mobile_water/UnitAvto.h"
#include "sources/mobile_water/UnitSbros.h"
#include "sources/mobile_water/UnitVoda.h"
#include "sources/waste/UnitTBOAvto.h"
#include "sources/waste/UnitTBODerevo.h"
#include "sources/waste/UnitTBOKorovi.h"
#include "sources/waste/UnitTBOLamp.h"
#include "sources/waste/UnitTBOStrMaterial.h"
#include "sources/waste/UnitTBOSvarka.h"
#include "sources/waste/UnitTBOToplivo.h"
#include "sources/waste/UnitTBOVid.h"

namespace app {

// The group boxes of Panel1, as the window's form file declares them.
struct SourceGroups {
  SourceGroups(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
      : toplivo(form, panel, popup),
        kraska(form, panel, popup),
        hleb(form, panel, popup),
        korovi(form, panel, popup),
        zerno(form, panel, popup),
        derevo(form, panel, popup),
        azs(form, panel, popup),
        dizel(form, panel, popup),
        metall(form, panel, popup),
        svarka(form, panel, popup),
        material(form, panel, popup),
        akkumulator(form, panel, popup),
        tboVid(form, panel, popup),
        tboDerevo(form, panel, popup),
        tboKorovi(form, panel, popup),
        tboSvarka(form, panel, popup),
        tboToplivo(form, panel, popup),
        tboAvto(form, panel, popup),
        tboLamp(form, panel, popup),
        tboStrMaterial(form, panel, popup),
        avto(form, panel, popup),
        sbros(form, panel, popup),
        voda(form, panel, popup) {}

  sources::ToplivoControls toplivo;
  sources::KraskaControls kraska;
  sources::HlebControls hleb;
  sources::KoroviControls korovi;
  sources::ZernoControls zerno;
  sources::DerevoControls derevo;
  sources::AZSControls azs;
  sources::DizelControls dizel;
  sources::MetallControls metall;
  sources::SvarkaControls svarka;
  sources::MaterialControls material;
  sources::AkkumulatorControls akkumulator;
  sources::TBOVidControls tboVid;
  sources::TBODerevoControls tboDerevo;
  sources::TBOKoroviControls tboKorovi;
  sources::TBOSvarkaControls tboSvarka;
  sources::TBOToplivoControls tboToplivo;
  sources::TBOAvtoControls tboAvto;
  sources::TBOLampControls tboLamp;
  sources::TBOStrMaterialControls tboStrMaterial;
  sources::AvtoControls avto;
  sources::SbrosControls sbros;
  sources::VodaControls voda;
};

// One instance of each source class, created by FormCreate and kept to the end.
struct Modules {
  std::unique_ptr<sources::TToplivo> toplivo;
  std::unique_ptr<sources::TKraska> kraska;
  std::unique_ptr<sources::THleb> hleb;
  std::unique_ptr<sources::TKorovi> korovi;
  std::unique_ptr<sources::TZerno> zerno;
  std::unique_ptr<sources::TDerevo> derevo;
  std::unique_ptr<sources::TAZS> azs;
  std::unique_ptr<sources::TDizel> dizel;
  std::unique_ptr<sources::TMetall> metall;
  std::unique_ptr<sources::TSvarka> svarka;
  std::unique_ptr<sources::TMaterial> material;
  std::unique_ptr<sources::TAkkumulator> akkumulator;
  std::unique_ptr<sources::TTBOVid> tboVid;
  std::unique_ptr<sources::TTBODerevo> tboDerevo;
  std::unique_ptr<sources::TTBOKorovi> tboKorovi;
  std::unique_ptr<sources::TTBOSvarka> tboSvarka;
  std::unique_ptr<sources::TTBOToplivo> tboToplivo;
  std::unique_ptr<sources::TTBOAvto> tboAvto;
  std::unique_ptr<sources::TTBOLamp> tboLamp;
  std::unique_ptr<sources::TTBOStrMaterial> tboStrMaterial;
  std::unique_ptr<sources::TAvto> avto;
  std::unique_ptr<sources::TSbros> sbros;
  std::unique_ptr<sources::TVoda> voda;
};

}  // namespace app
