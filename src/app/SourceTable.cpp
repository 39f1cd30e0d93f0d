#include "app/SourceTable.h"

namespace app {

ui::GroupBox& groupBoxOf(SourceGroups& g, ModuleId id) {
  switch (id) {
    case ModuleId::Toplivo:
      return g.toplivo.GroupBox2;
    case ModuleId::Kraska:
      return g.kraska.GroupBox4;
    case ModuleId::Hleb:
      return g.hleb.GroupBox1;
    case ModuleId::Korovi:
      return g.korovi.GroupBox3;
    case ModuleId::Zerno:
      return g.zerno.GroupBox6;
    case ModuleId::Derevo:
      return g.derevo.GroupBox7;
    case ModuleId::AZS:
      return g.azs.GroupBox9;
    case ModuleId::Dizel:
      return g.dizel.GroupBox10;
    case ModuleId::Metall:
      return g.metall.GroupBox11;
    case ModuleId::Svarka:
      return g.svarka.GroupBox13;
    case ModuleId::Material:
      return g.material.GroupBox14;
    case ModuleId::Akkumulator:
      return g.akkumulator.GroupBox15;
    case ModuleId::TBOVid:
      return g.tboVid.GroupBox16;
    case ModuleId::TBODerevo:
      return g.tboDerevo.GroupBox17;
    case ModuleId::TBOKorovi:
      return g.tboKorovi.GroupBox18;
    case ModuleId::TBOSvarka:
      return g.tboSvarka.GroupBox19;
    case ModuleId::TBOToplivo:
      return g.tboToplivo.GroupBox20;
    case ModuleId::TBOAvto:
      return g.tboAvto.GroupBox21;
    case ModuleId::TBOLamp:
      return g.tboLamp.GroupBox27;
    case ModuleId::TBOStrMaterial:
      return g.tboStrMaterial.GroupBox28;
    case ModuleId::Avto:
      return g.avto.GroupBox22;
    case ModuleId::Sbros:
      return g.sbros.GroupBox23;
    case ModuleId::Voda:
      return g.voda.GroupBox24;
  }
  return g.toplivo.GroupBox2;
}

ui::CheckBox& switchOf(SourceGroups& g, ModuleId id) {
  switch (id) {
    case ModuleId::Toplivo:
      return g.toplivo.CheckBox6;
    case ModuleId::Kraska:
      return g.kraska.CheckBox8;
    case ModuleId::Hleb:
      return g.hleb.CheckBox1;
    case ModuleId::Korovi:
      return g.korovi.CheckBox2;
    case ModuleId::Zerno:
      return g.zerno.CheckBox3;
    case ModuleId::Derevo:
      return g.derevo.CheckBox4;
    case ModuleId::AZS:
      return g.azs.CheckBox7;
    case ModuleId::Dizel:
      return g.dizel.CheckBox9;
    case ModuleId::Metall:
      return g.metall.CheckBox10;
    case ModuleId::Svarka:
      return g.svarka.CheckBox12;
    case ModuleId::Material:
      return g.material.CheckBox13;
    case ModuleId::Akkumulator:
      return g.akkumulator.CheckBox14;
    case ModuleId::TBOVid:
      return g.tboVid.CheckBox15;
    case ModuleId::TBODerevo:
      return g.tboDerevo.CheckBox16;
    case ModuleId::TBOKorovi:
      return g.tboKorovi.CheckBox17;
    case ModuleId::TBOSvarka:
      return g.tboSvarka.CheckBox18;
    case ModuleId::TBOToplivo:
      return g.tboToplivo.CheckBox19;
    case ModuleId::TBOAvto:
      return g.tboAvto.CheckBox20;
    case ModuleId::TBOLamp:
      return g.tboLamp.CheckBox30;
    case ModuleId::TBOStrMaterial:
      return g.tboStrMaterial.CheckBox31;
    case ModuleId::Avto:
      return g.avto.CheckBox22;
    case ModuleId::Sbros:
      return g.sbros.CheckBox23;
    case ModuleId::Voda:
      return g.voda.CheckBox24;
  }
  return g.toplivo.CheckBox6;
}

}  // namespace app
