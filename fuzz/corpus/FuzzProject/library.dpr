x\shared.pas
library Lib;
uses Shared in 'x\shared.pas', (* b *) B // c
, C;
exports X;
end.
