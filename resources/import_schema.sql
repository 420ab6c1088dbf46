-- Delivered database Import.Mdb: the staging table of the client import and
-- the lines of the file the viewer shows. Its rows are bulk scratch, written
-- and emptied whole: large pages make both cheaper.
PRAGMA page_size = 65536;

CREATE TABLE ZEL_Clientes (
    CL_Cta_Corrente VARCHAR(14),
    CL_Nome         VARCHAR(30),
    CL_Selecionado  VARCHAR(3),
    CL_Id_Emp       VARCHAR(25)
);

-- The lines of the file on show in the file viewer, in the order of the file.
CREATE TABLE ZEL_Linha (
    Linha VARCHAR(255)
);
