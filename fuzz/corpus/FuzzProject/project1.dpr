Added.Pas
program Project1;

uses
  Forms,
  Unit1 in 'UNIT1.PAS' {Form1},
  Blinker;

{$R *.RES}

begin
end.
